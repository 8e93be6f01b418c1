#pragma once

#include "host/Component.h"
#include "host/tables/Rewards.h"

namespace drossmere {

/// The login tab of the reward window: the five days of the cycle, and which of them can be taken.
class Reward_Login final : public Component {
 public:
  /// Rebuilds the tab from the reward store.
  void Initialize();

 private:
  void OnStart() override;
  /// Day `n` of the cycle, from 1.
  void ShowDay(Object day, int n, const LoginRewardRow& row, bool claimable);
  void OnClickDay(const LoginRewardRow* day);
};

}  // namespace drossmere
