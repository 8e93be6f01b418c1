#pragma once

#include "host/Component.h"

namespace drossmere {

/// Registers a new account.
class RegisterUI final : public Component {
 private:
  void OnStart() override;
  void OnClickRegister();

  Input m_Name;
  Input m_Password;
  Input m_Repeat;
};

}  // namespace drossmere
