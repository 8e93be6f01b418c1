#pragma once

#include <string>

#include "host/Component.h"

namespace drossmere {

/// The start screen. A developer's build also draws an overlay for choosing a server and a user.
class Login final : public Component {
 private:
  void OnStart() override;
  void OnDrawControls() override;
  void OnClickStart();

  std::string m_Uid;
  std::string m_Ip;
  bool m_DeviceID = false;
};

}  // namespace drossmere
