#include "UI/Reward/Reward.h"

#include <string_view>

#include "Config/Globals.h"
#include "UI/Reward/RewardRules.h"
#include "host/Common.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kLevelTooLow{110100};

}  // namespace

void Reward::OnStart() {
  const ValueAttribute& values = ValueAttribute::Instance();
  const struct {
    std::string_view tab;
    int gate;
    const BoundValue& badge;
  } tabs[]{
      {"Panel/Tabs/Login", Common::REWARD_LOGIN_LEVEL, values.LoginValue},
      {"Panel/Tabs/Level", Common::REWARD_LEVEL_LEVEL, values.LevelValue},
      {"Panel/Tabs/Time", Common::LUCKY_LOTTERY_LEVEL, values.TimeValue},
      {"Panel/Tabs/Recommend", Common::RECOMMEND_LEVEL, values.RecommendValue},
  };
  for (const auto& [path, gate, badge] : tabs) {
    const auto tab = Find<Checkbox>(path);
    tab.SetLuaConditions(Callback(&Reward::MayChooseTab, gate));
    Util::ValueAddLabel(badge, tab.FindChild<Label>("Num/Label"));
  }
  BindClick("Panel/Bg/Close", &Reward::OnClickCloseWindow);
}

bool Reward::MayChooseTab(bool /*checked*/, int gateLevel) const {
  if (IsWheelSpinning()) return false;
  if (PlayerInfo::Instance().Level < gateLevel) {
    ShowPrompt(kLevelTooLow, gateLevel);
    return false;
  }
  return true;
}

void Reward::OnClickCloseWindow() {
  if (IsWheelSpinning()) return;
  OnClickClose();
}

}  // namespace drossmere
