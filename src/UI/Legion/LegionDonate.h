#pragma once

#include "host/Component.h"

namespace drossmere {

/// A donation panel of its own, on no screen: coins, one supply, or ten supplies at once.
class LegionDonate final : public Component {
 public:
  /// Shows the coin cost and the reward of the player's level, and today's coin donations.
  void Init();

 private:
  void OnStart() override;
};

}  // namespace drossmere
