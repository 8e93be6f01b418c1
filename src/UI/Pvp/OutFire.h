#pragma once

#include "host/Component.h"
#include "host/PromptManager.h"

namespace drossmere {

/// Offers to put out the fire in the player's city at once, for items.
class OutFire final : public Component {
 private:
  void OnStart() override;
  void OnClickOK();
  void OnOutFireBox(PromptButton button);
};

}  // namespace drossmere
