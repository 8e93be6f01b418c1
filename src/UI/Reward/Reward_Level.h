#pragma once

#include "host/Component.h"
#include "host/tables/Rewards.h"

namespace drossmere {

/// The level tab of the reward window: the rewards of the levels ahead and those not yet claimed.
class Reward_Level final : public Component {
 public:
  /// Rebuilds the tab from the reward store.
  void Initialize();

 private:
  void OnStart() override;
};

/// A row of the level tab.
class Reward_Level_Item final : public Component {
 public:
  void Init(const LevelRewardRow& row);

 private:
  void OnStart() override;
  void OnClickClaim();

  const LevelRewardRow* m_Data = nullptr;
};

}  // namespace drossmere
