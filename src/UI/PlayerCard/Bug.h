#pragma once

#include "host/Component.h"

namespace drossmere {

/// Sends the player's report of a fault.
class Bug final : public Component {
 private:
  void OnStart() override;
  void OnClickSend();
};

}  // namespace drossmere
