#pragma once

#include "host/Component.h"

namespace drossmere {

/// Sums up the attacks on the player's city that the player has not looked at yet.
class InjuredInfo final : public Component {
 private:
  void OnStart() override;
};

}  // namespace drossmere
