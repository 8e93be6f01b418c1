#pragma once

#include "host/Component.h"

namespace drossmere {

/// Signs in with a name and a password.
class LoginUI final : public Component {
 private:
  void OnStart() override;
  void OnClickLogin();

  Input m_Name;
  Input m_Password;
};

}  // namespace drossmere
