/*
 * Draws the days of the login cycle and opens a popup for the one that is clicked. Initialize
 * decides once whether a reward can be taken now and numbers the first table rows; ShowDay then
 * compares each number with NumReward to choose the look of the cell. The table row travels with
 * the click to LoginRewardInfo, so nothing is claimed here.
 */
#include "UI/Reward/Reward_Login.h"

#include <vector>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Reward/LoginRewardInfo.h"
#include "UI/Reward/RewardRules.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/stores/DataReward.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr Color kGreyed = Color::Rgb(200, 200, 200);
constexpr Vector3 kPulseScale{1.05, 1.05, 1};
constexpr double kPulseSeconds = 0.5;

}  // namespace

void Reward_Login::OnStart() { Initialize(); }

void Reward_Login::Initialize() {
  const DataReward& rewards = DataReward::Instance();
  Find<Label>("Panel/Login/Title").SetLabel(rewards.LoginDay, DailyCoinGift(rewards.LoginDay));
  Find<Label>("Panel/Login/Count").SetLabel(rewards.NumReward);

  // Login day 7 is position (7 - 1) % 5 + 1 = 2, so NumReward 1 is claimable unless today's reward
  // was taken, and NumReward 2 is not.
  const bool claimable = IsLoginRewardClaimable(rewards);
  struct Day {
    int n;  ///< From 1.
    const LoginRewardRow* row;
  };
  std::vector<Day> days;
  for (const LoginRewardRow& row : TableManager::TableLoginReward().Datas()) {
    // Table rows past the fifth are ignored; a shorter table gives fewer days.
    if (std::ssize(days) == kLoginCycleDays) break;
    days.push_back({static_cast<int>(days.size()) + 1, &row});
  }
  FillGrid(
      Find<Grid>("Panel/Login/Grid"), Find("Panel/Login/Day"), days,
      [](const Day& day) { return Join(day.n); },
      [&](Object day, const Day& shown) { ShowDay(day, shown.n, *shown.row, claimable); });
}

void Reward_Login::ShowDay(Object day, int n, const LoginRewardRow& row, bool claimable) {
  const DataReward& rewards = DataReward::Instance();
  day.FindChild<Label>("Caption").SetLabelText(
      Util::GetStringManager(Join("Reward_Login_InitItem_", n)));
  day.FindChild<Label>("Gold").SetLabelText(row.gold);
  day.FindChild<Label>("Vip").SetLabel(row.viplevel);
  if (const ItemRow* chest = TableManager::TableItem().GetElement(row.itemId)) {
    const bool taken = n <= rewards.NumReward;
    day.FindChild<Sprite>("Chest").SetSpriteName(taken ? chest->Image3D + "_open" : chest->Image3D);
  }
  // With NumReward 2 and a claimable reward, days 1 and 2 are white, day 3 pulses, and days 4 and
  // 5 are grey. Without a claimable reward, day 3 is grey too.
  if (n <= rewards.NumReward) {
    day.SetColor(kWhite);
  } else if (n == rewards.NumReward + 1 && claimable) {
    Util::UtilTweenScale(day, kPulseSeconds, kPulseScale).SetTweenStyle(TweenStyle::PingPong);
  } else {
    day.SetColor(kGreyed);
  }
  BindClick(day, &Reward_Login::OnClickDay, &row);
}

void Reward_Login::OnClickDay(const LoginRewardRow* day) { Open<LoginRewardInfo>().Init(*day); }

}  // namespace drossmere
