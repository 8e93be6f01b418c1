/*
 * Answers claims of login, level and recommend rewards, and keeps the reward badges in step with
 * what can still be taken. A claim is tested against the `Rewards` store, its items are given, the
 * store is marked, and then the badges are recounted and the tab redrawn. That order matters,
 * because the recount reads the store that the claim has just changed. A day event moves the login
 * day on and renews the daily state.
 */
#include "headless/state/Rewards.h"

#include <algorithm>
#include <cstdint>

#include "Config/Globals.h"
#include "UI/Reward/LoginRewardInfo.h"
#include "UI/Reward/RewardRules.h"
#include "UI/Reward/Reward_Level.h"
#include "UI/Reward/Reward_Login.h"
#include "UI/Reward/Reward_Recommend.h"
#include "headless/server/Server.h"
#include "headless/services/Device.h"
#include "headless/state/Items.h"
#include "headless/state/Privileges.h"
#include "headless/state/Rules.h"
#include "headless/state/Wheels.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/stores/AccountInfo.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"
#include "host/tables/Rewards.h"

namespace drossmere {

namespace headless {
namespace {

Rewards& Ledger() { return Store<Rewards>(); }

// The level bound is inclusive: a row with `lev` 10 passes this part at player level 10. The badge
// count and the claim share this test, so they agree on what can be taken.
bool IsDue(const LevelRewardRow& row) {
  return PlayerInfo::Instance().Level >= row.lev && Ledger().IsReward_Level(row.index);
}

/// How many players a box of kind 1 or 2 counts.
int RecommendCount(int kind) {
  // Kind 1 counts all of the recommended players; any other kind counts through the level that the
  // rules set for invited friends.
  const Rewards& rewards = Ledger();
  return kind == 1 ? static_cast<int>(rewards.Recommends.size())
                   : rewards.getRecommendConditionCount(Rules().invitedFriendLevel);
}

// Null when the kind is complete, when its current id has no row, or when too few players count.
// With a condition of 5, five players give the row and four give null.
const RecommendRewardRow* DueRecommendReward(int kind) {
  const Rewards& rewards = Ledger();
  if (rewards.isCompleteRecommend(kind)) return nullptr;
  const auto* row =
      TableManager::TableRecommendReward().GetElement(rewards.getCurRecommendRewardId(kind));
  return row && RecommendCount(kind) >= row->condition ? row : nullptr;
}

/// Sets the badges of the reward window's tabs, and the hub's, from what can be taken.
void RecountBadges() {
  // The hub's badge is a sum of the tab badges, so it is set last. One login reward, two level
  // rewards, a time value of 0 and one recommend box make 4. The time value is only read here, not
  // recounted.
  ValueAttribute& values = ValueAttribute::Instance();
  const Rewards& rewards = Ledger();
  values.LoginValue.Set(IsLoginRewardClaimable(rewards) ? 1 : 0);
  const auto& levels = TableManager::TableLevelReward().Datas();
  values.LevelValue.Set(static_cast<int>(std::count_if(levels.begin(), levels.end(), IsDue)));
  const int boxes = (DueRecommendReward(1) ? 1 : 0) + (DueRecommendReward(2) ? 1 : 0) +
                    (rewards.RecommendRechargeGold > 0 ? 1 : 0);
  values.RecommendValue.Set(boxes);
  values.CityRewardValue.Set(values.LoginValue.Get() + values.LevelValue.Get() +
                             values.TimeValue.Get() + values.RecommendValue.Get());
}

void GiveAll(const std::vector<Int2>& items) {
  for (const Int2 item : items) {
    // A row's list may hold invalid entries, which are skipped instead of being added as items.
    if (!TABLE::IsInvalid(item)) AddItem(item.field1, item.field2);
  }
}

void GiveLoginReward() {
  Rewards& rewards = Ledger();
  if (!IsLoginRewardClaimable(rewards)) return ShowPrompt(kCannotNow);
  const auto& days = TableManager::TableLoginReward().Datas();
  // `NumReward` is the number of rewards taken and also the zero-based index of the next one:
  // after two claims it is 2 and picks the third row. Past the end of the table only the coins
  // below are given.
  const auto day = static_cast<std::size_t>(rewards.NumReward);
  if (day < days.size()) {
    AddItem(ITEM_ID::GOLD, days[day].gold);
    AddItem(days[day].itemId, 1);
  }
  // The coins depend on the login day, not on how many rewards have been taken, so a skipped day
  // changes the two differently.
  AddItem(ITEM_ID::MONEY, static_cast<int>(DailyCoinGift(rewards.LoginDay)));
  ++rewards.NumReward;
  rewards.IsTodayGet = true;
  RecountBadges();
  Get<Reward_Login>().Initialize();
}

void GiveLevelReward(int id) {
  const LevelRewardRow* const row = TableManager::TableLevelReward().GetElement(id);
  if (!row) return ShowPrompt(kUnknown);
  if (!IsDue(*row)) return ShowPrompt(kCannotNow);
  GiveAll(row->Rewards);
  Ledger().claimedLevelRewards.push_back(id);
  RecountBadges();
  Get<Reward_Level>().Initialize();
}

void GiveRecommendReward(int id) {
  Rewards& rewards = Ledger();
  // The gold box has no table row. It pays out the whole gathered sum and then sets it to zero,
  // which also takes it off the badge.
  if (id == kGoldBoxId) {
    if (rewards.RecommendRechargeGold <= 0) return ShowPrompt(kCannotNow);
    AddItem(ITEM_ID::GOLD, static_cast<int>(rewards.RecommendRechargeGold));
    rewards.RecommendRechargeGold = 0;
  } else {
    // The hundreds of the id give the kind: 203 / 100 is 2. The due row must also have exactly
    // this id, so 203 is refused while 202 is still the current box.
    const RecommendRewardRow* const row = DueRecommendReward(id / 100);
    if (!row || row->index != id) return ShowPrompt(kCannotNow);
    GiveAll(row->rewardItem);
    rewards.takenRecommendRewards.push_back(id);
  }
  RecountBadges();
  Get<Reward_Recommend>().Initialize();
}

/// A day passes and the player logs in again, which may start a new five-day cycle.
void OnNewDay(const Arguments&) {
  Rewards& rewards = Ledger();
  ++rewards.LoginDay;
  rewards.IsTodayGet = false;
  // A day without a claim leaves `NumReward` alone, so the next claim gives the row that was
  // waiting. At position 1 the count returns to 0, and rows not taken in the old cycle are given
  // up.
  if (LoginCyclePosition(rewards.LoginDay) == 1) rewards.NumReward = 0;
  Wheels& wheels = Store<Wheels>();
  // The turns are refilled before the next line reads them; the time reward counts as over only if
  // a day has no turns at all.
  wheels.luckyTurns = wheels.luckyTurnsOfADay;
  rewards.TimeRewardIsOver = wheels.luckyTurns.empty();
  rewards.RewardOverTimeCallBack.Shutdown();
  RecountBadges();
  Remark(Join("Login day ", rewards.LoginDay));
  Get<Reward_Login>().Initialize();
  TurnMonthCardDay();
}

void OpenFirstLoginDay() {
  const auto& days = TableManager::TableLoginReward().Datas();
  if (days.empty()) return;
  Open<LoginRewardInfo>().Init(days.front());
}

void OpenFirstRecommendBox() {
  const Rewards& rewards = Ledger();
  // Once the first kind is complete it has no current box to show, so the gold box stands in.
  const int id = rewards.isCompleteRecommend(1) ? kGoldBoxId : rewards.getCurRecommendRewardId(1);
  Open<Reward_Recommend_Box_Show>().Init(id);
}

}  // namespace

void AddRewards(Catalogue& catalogue) {
  catalogue.Sample(UI_LOGINREWARDINFO, OpenFirstLoginDay);
  catalogue.Sample(UI_REWARD_RECOMMEND_BOX_SHOW, OpenFirstRecommendBox);
  catalogue.Event("newday", "a day passes and the player logs in again", OnNewDay);
}

}  // namespace headless

using namespace headless;

// The call has no arguments, so two login claims are always of one kind and the second is refused
// while the first is under way. The level and recommend claims below are kept apart by their ids.
void GGameClientMessages::AskGetReward_Legin() { SendSpending(Call(__func__), GiveLoginReward); }

void GGameClientMessages::AskGetReward_Level(int levelRewardId) {
  SendSpending(Call(__func__, levelRewardId), [=] { GiveLevelReward(levelRewardId); });
}

void GGameClientMessages::GetRecommendReward(int rewardId) {
  SendSpending(Call(__func__, rewardId), [=] { GiveRecommendReward(rewardId); });
}

// There is no social network, so the invitation goes nowhere.
void AccountInfo::FaceBookAppRequest(const AppRequest& request) {
  CallPlatform(Call("FaceBookAppRequest", request.message));
}

}  // namespace drossmere
