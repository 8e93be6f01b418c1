/*
 * Plays the server's part for the prize wheels, the secret chest and the recharge rebate. A
 * request from the client is handed to `SendSpending` with a handler, which checks whether it may
 * go ahead, takes the price if there is one, credits the prizes and then brings the screen up to
 * date. A refusal shows a prompt before any prize is credited. Where a wheel stops is read from
 * lists in `Wheels`, so the outcome of a turn is known beforehand. `AddActivities` adds commands
 * and sample screens, which work on the same stores as the requests.
 */
#include "headless/server/Activities.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Config/Globals.h"
#include "UI/Reward/Reward_Time.h"
#include "UI/Reward/SecretBox.h"
#include "UI/Reward/TimeResult.h"
#include "UI/Reward/TimeResultTen.h"
#include "UI/UI_ACTIVITY/Activity.h"
#include "UI/UI_ACTIVITY/ActivityZhuanpan.h"
#include "UI/UI_ACTIVITY/PrizeWheel.h"
#include "UI/UI_ACTIVITY/Zhuanpan.h"
#include "UI/UI_CHANGE/Change.h"
#include "headless/server/Server.h"
#include "headless/state/Events.h"
#include "headless/state/Items.h"
#include "headless/state/Rewards.h"
#include "headless/state/Rules.h"
#include "headless/state/Wheels.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataHero.h"
#include "host/stores/DataItem.h"
#include "host/tables/Activities.h"
#include "host/tables/Goods.h"
#include "host/tables/Items.h"
#include "host/tables/Rewards.h"

namespace drossmere {

namespace headless {

namespace {

constexpr int kTurnsOfATenTurn = 10;
/// A turn and a ten-turn of the draw activity's wheel pay for what the one wheel shows.
constexpr const char* kDrawWheelTurn = "a turn of the draw wheel";

/// Corps are not counted here, only told of.
void Credit(int prizeId, int amount) {
  if (IsCorpsPrize(prizeId))
    return Remark(Join("Joined the army: ", amount, " of corps ", prizeId));
  AddItem(prizeId, amount);
}

const ActivityInfo* DrawActivity() { return ActivityAttribute::GetInfo(ACTIVETYPE::ACTIVE_DRAW); }

// Gives a slot counted from 1 and moves `turns` on, going round the list: stops of 3 and 9 on a
// wheel of 8 slots give 3, 8, 3 and so on. With no stops it gives 1 and leaves `turns` alone.
// There must be at least one slot, or the clamp's upper bound falls below its lower; callers turn
// an empty wheel away first.
int NextStop(const std::vector<int>& stops, int& turns, std::size_t slots) {
  if (stops.empty()) return 1;
  const int stop = stops[static_cast<std::size_t>(turns++) % stops.size()];
  return std::clamp(stop, 1, static_cast<int>(slots));
}

// The lucky wheel

void TurnLuckyWheel() {
  Rewards& rewards = Store<Rewards>();
  Wheels& wheels = Store<Wheels>();
  if (!rewards.CanReward_Time() || wheels.luckyTurns.empty()) return ShowPrompt(kCannotNow);
  // Copies the turn, because the next line erases it from the list.
  const auto [slot, amount] = wheels.luckyTurns.front();
  wheels.luckyTurns.erase(wheels.luckyTurns.begin());
  // The slot is the key of the row that names the prize; the amount comes from the turn.
  const TimeRewardRow* row = TableManager::TableTimeReward().GetElement(slot);
  if (row) Credit(row->TableId, amount);
  // After the day's last turn no countdown runs: there is no next turn to wait for.
  const bool isLastTurn = wheels.luckyTurns.empty();
  // Emptiness was read after the erase, so when the list held a single turn, this one is the last.
  if (!isLastTurn) rewards.RewardOverTimeCallBack.Start(wheels.luckyWaitSeconds);

  Reward_Time& wheel = Get<Reward_Time>();
  wheel.OnBeginAnim(slot, amount);
  if (isLastTurn) {
    rewards.TimeRewardIsOver = true;
    wheel.TimeRewardOver();
  }
}

/// The chest goes; the luck choice pays with a key, or else with the key's price in gold.
void OpenChest(int way) {
  constexpr int kSecretChest = 781;
  if (DataItem::GetItemCount(kSecretChest) <= 0) return ShowPrompt(kUnknown);
  // The condition itself pays the key, so the block below is entered only when no key could be
  // paid.
  if (way == 2 && !Pay({ITEM_ID::LUCK_KRY, 1})) {
    const CommodityRow* key = nullptr;
    for (const CommodityRow& row : TableManager::Tablecommodity().Datas()) {
      // The first row that sells the key sets the price; later ones are passed over.
      if (row.itemTableId == ITEM_ID::LUCK_KRY && !key) key = &row;
    }
    if (!key || !Pay({ITEM_ID::GOLD, static_cast<int>(ActivityAttribute::GetPrice(
                                         key->index, key->Attr.field2))})) {
      return ShowPrompt(PromptType::GOLD_NOT_ENOUGH);
    }
  }
  // Taken only once the luck choice is paid for, so a refusal leaves the chest. Any way other than
  // 2 gets here without paying and receives coins.
  AddItem(kSecretChest, -1);
  if (way == 2) {
    AddItem(ITEM_ID::GOLD, Rules().luckyChestGold);
    Remark(Join("The chest held ", Rules().luckyChestGold, " gold"));
  } else {
    AddItem(ITEM_ID::MONEY, Rules().luckyChestCoins);
    Remark(Join("The chest held ", Rules().luckyChestCoins, " coins"));
  }
}

// The activity wheel

void TurnDrawWheel(int turns) {
  const ActivityInfo* draw = DrawActivity();
  if (!draw) return ShowPrompt(kUnknown);
  const std::vector<ActivityInfo::Entry> prizes(draw->Values.begin(), draw->Values.end());
  const auto placed = PlacedPrizes(prizes, kActivityWheelSlots.size());
  // Comes before the payment, so that nobody pays for a wheel without prizes.
  if (placed.empty()) return ShowPrompt(kCannotNow);
  // `Param1` is what the price is paid in and `Param2` the price of one turn: at 30 a turn, ten
  // turns cost 300, taken at once.
  if (!PayOrRefuse({draw->Param1, draw->Param2 * turns})) return;
  Wheels& wheels = Store<Wheels>();
  std::vector<PrizeRecord> won;
  for (int turn = 0; turn < turns; ++turn) {
    // `NextStop` counts from 1 and the vector from 0. The count of turns lives in the store, so
    // the next request goes on in the list where this one ended.
    const ActivityInfo::Entry& prize = placed
        [static_cast<std::size_t>(NextStop(wheels.drawStops, wheels.drawTurns, placed.size())) - 1];
    Credit(prize.val1, prize.val2);
    won.push_back({prize.val1, prize.val2});
  }
  // Shown once, with all the prizes won, after the last has been credited.
  Get<ActivityZhuanpan>().OnBeginAnimation(won);
}

// The wheel after a battle

void TurnPveWheel() {
  DataReward& rewards = DataReward::Instance();
  const auto placed = PlacedPrizes(rewards.PveReward, kPveWheelSlots.size());
  if (!rewards.IsPveReward || placed.empty()) return ShowPrompt(kCannotNow);
  Wheels& wheels = Store<Wheels>();
  const ActivityInfo::Entry prize =
      placed[static_cast<std::size_t>(NextStop(wheels.pveStops, wheels.pveTurns, placed.size())) -
             1];
  // One offer is good for one turn; `OfferPveWheel` has to set the flag again for another.
  rewards.IsPveReward = false;
  Credit(prize.val1, prize.val2);
  Get<Zhuanpan>().OnBeginAnimation(prize.val1, prize.val2);
}

// The rebate

/// Tiers are taken in order, once their gold has been recharged.
void TakeTier(int tier) {
  ActiveAttribute& rebate = ActiveAttribute::Instance();
  const RechargeActiveRow* row = TableManager::TableRechargeActive().GetElement(tier);
  // With `CurReward` at 2, only tier 3 can be taken, so no tier is paid twice or skipped. The test
  // for a missing row must stand before the one that reads `clac`.
  if (!ActiveAttribute::IsOpenActive() || !row || tier != rebate.CurReward + 1 ||
      rebate.TotalNum < row->clac) {
    return ShowPrompt(PromptType::ITEM_BUY_LIMIT);
  }
  ++rebate.CurReward;
  const HeroRef hero = DataHero::Instance().GetHeroInfo();
  for (const Int3& reward : row->rewardsbyhero) {
    // Here `field1` is the hero meant, `field2` the item and `field3` the amount. Without a hero,
    // only the rewards for everyone below are given.
    if (hero && reward.field1 == hero->TableId) AddItem(reward.field2, reward.field3);
  }
  for (const Int2& reward : row->rewards) AddItem(reward.field1, reward.field2);
  // The screen is given the tier that comes next, hence the 1.
  if (Change* const shown = IfOpen<Change>()) shown->Init(rebate.TotalNum, rebate.CurReward + 1);
}

void OpenRebate() {
  // This runs from a typed command, so a refusal is an error for that command and not a prompt.
  if (!ActiveAttribute::IsOpenActive()) throw CommandError("no recharge rebate is running");
  GameUI::openUI(UI_CHANGE);
}

void EndRebate() {
  Store<Events>().rebateIsOpen = false;
  ActiveAttribute::Instance().ActiveOverTimeCallBack.Shutdown();
  // Refreshed last, when the flag is cleared and the countdown is shut down.
  RefreshHub();
}

/// The running draw, or for a player without one a draw of the prizes after a battle.
ActivityInfo SampleDraw() {
  // Returned by value, since the draw made up below is a local.
  if (const ActivityInfo* draw = DrawActivity()) return *draw;
  ActivityInfo draw;
  draw.ActiveID = ACTIVETYPE::ACTIVE_DRAW;
  draw.Param1 = ITEM_ID::GOLD;
  draw.Param2 = 1;
  draw.Values = Store<Wheels>().pvePrizes;
  return draw;
}

void ShowSamplePveWheel() {
  // The offer fills in the prizes, so it has to come before the screen sets up its items.
  if (!Store<Wheels>().pveStages.empty()) OfferPveWheel(Store<Wheels>().pveStages.front());
  Open<Zhuanpan>().InitItemsByPve();
}

void ShowSamplePrizes() {
  std::vector<PrizeRecord> prizes;
  for (const ActivityInfo::Entry& prize : SampleDraw().Values) {
    prizes.push_back({prize.val1, prize.val2});
  }
  // Cuts the list to ten and never lengthens it: 14 prizes become 10, while 6 stay 6.
  prizes.resize(std::min<std::size_t>(prizes.size(), kTurnsOfATenTurn));
  Open<TimeResultTen>().SetItem(prizes);
}

}  // namespace

void CountInRebate(std::int64_t gold) {
  // Gold recharged while no rebate is open is not counted, not even later.
  if (!ActiveAttribute::IsOpenActive()) return;
  ActiveAttribute& rebate = ActiveAttribute::Instance();
  rebate.TotalNum += gold;
  if (Change* const shown = IfOpen<Change>()) shown->Init(rebate.TotalNum, rebate.CurReward + 1);
  if (Activity* const shown = IfOpen<Activity>()) shown->UpdateActivity();
}

void OfferPveWheel(int stage) {
  const Wheels& wheels = Store<Wheels>();
  // A stage that is not listed changes nothing, so an offer made earlier stands.
  if (std::find(wheels.pveStages.begin(), wheels.pveStages.end(), stage) ==
      wheels.pveStages.end()) {
    return;
  }
  DataReward& rewards = DataReward::Instance();
  rewards.PveReward = wheels.pvePrizes;
  // Without prizes there is no offer, and `TurnPveWheel` refuses.
  rewards.IsPveReward = !rewards.PveReward.empty();
}

void AddActivities(Catalogue& catalogue) {
  catalogue.Event("rebate", "open the recharge rebate", [](const Arguments&) { OpenRebate(); });
  catalogue.Event("rebate-end", "end the recharge rebate", [](const Arguments&) { EndRebate(); });
  catalogue.Sample(UI_CHANGE, [] {
    // Opens the rebate for the sample, so that the screen can be shown at any time.
    Store<Events>().rebateIsOpen = true;
    const TimeCallBack& end = ActiveAttribute::Instance().ActiveOverTimeCallBack;
    // A countdown that is still running is kept, and only one that is over starts anew.
    if (end.IsOver()) end.Start(Rules().sampleRebateSeconds);
    GameUI::openUI(UI_CHANGE);
  });
  catalogue.Sample(UI_ACTIVITY_ZHUANPAN,
                   [] { Open<ActivityZhuanpan>().InitializeItems(SampleDraw()); });
  catalogue.Sample(UI_ZHUANPAN, ShowSamplePveWheel);
  catalogue.Sample(UI_TIME_RESULT, [] { Open<TimeResult>().SetItem(ITEM_ID::GOLD, 50); });
  catalogue.Sample(UI_TIME_RESULT_TEN, ShowSamplePrizes);
}

}  // namespace headless

using namespace headless;

// `__func__` gives the request's name only in the method's own body; inside a lambda it would name
// the lambda's call operator.
void GGameClientMessages::AskTimeRewardBegin() { SendSpending(Call(__func__), TurnLuckyWheel); }

void GGameClientMessages::AskTimeRewardEnd() { Unanswered(__func__); }

void GGameClientMessages::AskOpenReward(int way) {
  SendSpending(Call(__func__, way), [way] { OpenChest(way); });
}

void GGameClientMessages::AskStartActiveReward() {
  SendSpending(
      Call(__func__), [] { TurnDrawWheel(1); }, kDrawWheelTurn);
}

void GGameClientMessages::AskStartActiveRewardTen() {
  SendSpending(
      Call(__func__), [] { TurnDrawWheel(kTurnsOfATenTurn); }, kDrawWheelTurn);
}

void GGameClientMessages::EndActiveReward() { Unanswered(__func__); }

void GGameClientMessages::AskStartPveReward() { SendSpending(Call(__func__), TurnPveWheel); }

void GGameClientMessages::GetReward(int tier) {
  SendSpending(Call(__func__, tier), [tier] { TakeTier(tier); });
}

}  // namespace drossmere
