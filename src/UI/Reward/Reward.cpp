/*
 * Binds the four reward tabs, each with its own badge value and level gate. The tab strip and the
 * close button both use IsWheelSpinning, so a running turn of the wheel holds the window as it is.
 */
#include "UI/Reward/Reward.h"

#include "Config/Tabs.h"
#include "UI/Reward/RewardRules.h"
#include "host/Common.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kLevelTooLow{110100};

}  // namespace

void Reward::OnStart() {
  const ValueAttribute& values = ValueAttribute::Instance();
  const TabStrip tabs(Root(), kLevelTooLow, IsWheelSpinning);
  tabs.Bind("Panel/Tabs/Login").Badge(values.LoginValue).From(Common::REWARD_LOGIN_LEVEL);
  tabs.Bind("Panel/Tabs/Level").Badge(values.LevelValue).From(Common::REWARD_LEVEL_LEVEL);
  tabs.Bind("Panel/Tabs/Time").Badge(values.TimeValue).From(Common::LUCKY_LOTTERY_LEVEL);
  tabs.Bind("Panel/Tabs/Recommend").Badge(values.RecommendValue).From(Common::RECOMMEND_LEVEL);
  BindClick("Panel/Bg/Close", &Reward::OnClickCloseWindow);
}

void Reward::OnClickCloseWindow() {
  // The click is dropped, not kept for later.
  if (IsWheelSpinning()) return;
  OnClickClose();
}

}  // namespace drossmere
