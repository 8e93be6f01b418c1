/*
 * Answers the campaign's requests: opening and sliding the map, buying stamina, claiming star
 * rewards, and starting stages and bounties. A stage or bounty becomes a `BattleSetup` with its
 * prizes and an `onOver` callback, and after a win that callback records the progress.
 * `SendChapter` is the common step for giving the client a chapter, and it also gets the refill of
 * stamina going. The refill then keeps itself alive through the clock, with a flag in `Campaign`
 * that allows one countdown at a time.
 */
#include "headless/state/Campaign.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Config/Globals.h"
#include "UI/PveMap/CoprsTips.h"
#include "UI/PveMap/InstanceInfo.h"
#include "UI/PveMap/PveAward.h"
#include "UI/PveMap/PveMap.h"
#include "headless/server/Battle.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/stores/WantedAttribute.h"

namespace drossmere {

namespace headless {
namespace {

constexpr Vector3 kTouchedUnit{300, 40};

/// Keeps stamina coming, a point at a time, until it is at its cap.
void RefillStamina() {
  const auto isShort = [] {
    return CounterOf(Counter::Stamina).count < CounterOf(Counter::Stamina).max;
  };
  // The flag is raised only if stamina is short, since `||` stops at the first true operand. If it
  // was up already, a countdown is running and a second would double the rate.
  if (!isShort() || std::exchange(Store<Campaign>().staminaIsRefilling, true)) return;
  const TimeCallBack nextPoint = DataPveMap::Instance().CpTimeCallBack;
  nextPoint.Start(Rules().secondsPerStamina);
  Host().clock.WhenOver(nextPoint, [isShort] {
    // Has to be lowered before the call below, which would otherwise return at once and end the
    // refill. From 48 of 50, two countdowns bring 49 and 50, and the third call stops at the cap.
    Store<Campaign>().staminaIsRefilling = false;
    // Checked again because a purchase or a reward may have filled the stamina during the wait.
    if (isShort()) ++CounterOf(Counter::Stamina).count;
    RefillStamina();
  });
}

/// Gives the client a chapter and returns its number. One that is not reached means the highest.
int SendChapter(int asked) {
  DataPveMap& store = DataPveMap::Instance();
  // With 5 as the highest chapter reached, asking for 3 gives 3, while 0 or 7 gives 5.
  const int chapter = asked >= 1 && asked <= store.CurSuperiorId ? asked : store.CurSuperiorId;
  Store<Campaign>().sent.insert({chapter, store.CurSuperiorId});
  store.IsInitialize = true;
  RefillStamina();
  return chapter;
}

void OpenMap(int asked) {
  // Holds the chapter just while the window opens, then goes back to `kHighestChapter`, so that a
  // later opening does not inherit this choice.
  DataPveMap::Instance().SelectLevel = SendChapter(asked);
  GameUI::openUI(UI_PVEMAP);
  DataPveMap::Instance().SelectLevel = kHighestChapter;
}

/// `map` is the opening that asked, which may have closed since.
void SlideMap(Object map, int asked) {
  const int chapter = SendChapter(asked);
  DataPveMap::Instance().SelectLevel = kHighestChapter;
  // If the map has closed in the meantime, the chapter still counts as sent, but there is no
  // window to slide.
  if (map) Get<PveMap>().Initialize(chapter);
}

void BuyStamina() {
  CounterState& purchases = CounterOf(Counter::StaminaPurchasesLeft);
  // Tested before the payment, so that a player with no purchases left does not lose a drink.
  if (purchases.count <= 0) return ShowPrompt(PromptType::CP_BUY_ENOUGH);
  if (!PayOrRefuse({ITEM_ID::CP_DRINK, 1})) return;
  --purchases.count;
  // Not limited to the cap. Stamina above it just keeps `RefillStamina` from starting a countdown.
  CounterOf(Counter::Stamina).count += Rules().staminaPerPurchase;
  Remark(Join("Stamina is now ", PlayerInfo::Instance().Cp()));
}

void ClaimTier(int chapter, int tier) {
  const StarRewardTier* const reward = FindClaimableTier(chapter, tier);
  if (!reward) return ShowPrompt(kCannotNow);
  // One bit for each tier: claiming tier 0 and then tier 2 gives 1 | 4 = 5.
  Store<Campaign>().claimedTiers[chapter] |= 1 << tier;
  AddItem(reward->money.field1, TABLE::ValueOr(reward->money.field2, 0));
  CounterOf(Counter::Stamina).count += TABLE::ValueOr(reward->power.field2, 0);
  DataPveMap::SetRewardValue(chapter);
  Remark("Claimed: " + CostText(std::array{reward->money, reward->power}));
}

void RecordStageWin(int stageId, int stars) {
  PveStageInfo& stage = ReachStage(stageId);
  // Keeps the best result: wins with 2, 3 and 1 stars leave 3. The count below goes up with each
  // win.
  stage.starCount = std::max(stage.starCount, stars);
  ++stage.count;

  // Tries the next stage by number, then the first of the next chapter, and opens only the first
  // that the table has. After the very last stage neither exists, and nothing new opens.
  for (const int next : {stageId + 1, FirstStageOf(ChapterOf(stageId) + 1)}) {
    if (!TableManager::TableInstance().GetElement(next)) continue;
    ReachStage(next);
    SendChapter(kHighestChapter);
    return;
  }
}

void StartStage(int stageId) {
  const InstanceRow* const stage = TableManager::TableInstance().GetElement(stageId);
  if (!stage) return ShowPrompt(kUnknown);
  if (PlayerInfo::Instance().Cp() < stage->NeedCP) return ShowPrompt(PromptType::CP_NOT_ENOUGH);
  // Charged as the battle starts, and `onOver` gives nothing back after a loss.
  CounterOf(Counter::Stamina).count -= stage->NeedCP;
  // The charge may have taken stamina below its cap, with no countdown running yet.
  RefillStamina();

  BattleSetup setup{.type = FIGHTING_TYPE::PVE, .instanceId = stageId, .rewards = stage->Exp};
  setup.enemy.Name = stage->Name;
  for (const Int2 drop : DataPveMap::GetInstanceDropOut(stageId)) setup.rewards.push_back(drop);
  // Captures the id by value, because the callback runs after this function has returned. A loss
  // leaves the stage's record as it was.
  setup.onOver = [stageId](bool won, int stars) {
    if (won) RecordStageWin(stageId, stars);
  };
  LoadBattle(std::move(setup));
}

/// The next bounty follows after a wait; the last can be fought again and again.
void RecordBountyWin(int index) {
  WantedAttribute& wanted = WantedAttribute::Instance();
  // `CurIndex` moves on only if the table has a next bounty, but the wait below starts either way.
  if (Store<ConfigTable<WantedRow>>().GetElement(index + 1)) wanted.CurIndex = index + 1;
  wanted.WantedTimeCallBack.Start(Rules().secondsBetweenBounties);
}

void StartBounty(int index) {
  const WantedRow* const bounty = Store<ConfigTable<WantedRow>>().GetElement(index);
  if (!bounty) return ShowPrompt(kUnknown);
  BattleSetup setup{.type = FIGHTING_TYPE::WANTED,
                    .instanceId = index,
                    .rewards = DataPveMap::GetDropOut(bounty->dropOut)};
  setup.enemy.Name = Join("Bounty ", index);
  setup.onOver = [index](bool won, int) {
    if (won) RecordBountyWin(index);
  };
  LoadBattle(std::move(setup));
}

// Priced by the time left at the moment of the call. The price shown by `FinishTimeByItem` and the
// one charged by `EndBountyWait` are worked out separately, so they can differ if time passes
// between them.
Int2 BountyWaitCost() {
  return SpeedUpCost(WantedAttribute::Instance().WantedTimeCallBack.SurplusTime());
}

void EndBountyWait() {
  if (!PayOrRefuse(BountyWaitCost())) return;
  WantedAttribute::Instance().WantedTimeCallBack.Shutdown();
}

void OnInspect(const Arguments& arguments) {
  const bool isHero = arguments.Choice(0, {"corps", "hero"}) == 1;
  const int id = arguments.Whole(1);
  const UnitRow* unit = TableManager::TableCorps().GetElement(id);
  if (isHero) unit = TableManager::TableHero().GetElement(id);
  if (!unit) throw CommandError("the table has no such unit");
  // A third argument replaces the health from the table, to show a unit that is already hurt.
  const int hp = arguments.Has(2) ? arguments.Whole(2) : unit->Hp;

  CoprsTips& tips = Open<CoprsTips>();
  tips.InitData(id, isHero, hp, unit->Attack, unit->Armor);
  tips.SetPos(kTouchedUnit);
}

void AddSamples(Catalogue& catalogue) {
  catalogue.Sample(UI_PVEMAP, [] { OpenMap(kHighestChapter); });
  catalogue.Sample(UI_PVEAWARD, [] {
    OpenMap(kHighestChapter);
    Open<PveAward>().Instantiate(DataPveMap::Instance().CurSuperiorId);
  });
  catalogue.Sample(UI_INSTANCE_INFO, [] {
    OpenMap(kHighestChapter);
    const PveStageInfo stage = ReachStage(FirstStageOf(DataPveMap::Instance().CurSuperiorId));
    Open<InstanceInfo>().Init(stage.count, stage.Id);
  });
  catalogue.Sample(UI_WANTED, [] {
    WantedAttribute& wanted = WantedAttribute::Instance();
    // The sample needs a current bounty: 0 becomes 1, while 4 stays 4.
    wanted.CurIndex = std::max(wanted.CurIndex, 1);
    OpenMap(kHighestChapter);
    GameUI::openUI(UI_WANTED);
  });
  catalogue.Sample(UI_COPYSTIPS, [] {
    CoprsTips& tips = Open<CoprsTips>();
    tips.Init(kCorpsIdStep + 1, false);
    tips.SetPos(kTouchedUnit);
  });
}

}  // namespace

void AddCampaign(Catalogue& catalogue) {
  catalogue.Event("inspect KIND ID [HP]", "touch a corps or a hero, which shows its figures",
                  OnInspect);
  AddSamples(catalogue);
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::AskPveInstanceData(int chapter) {
  std::string call = Call(__func__, chapter);
  // The open map is captured with the request, so that the answer slides that very opening or, if
  // it has closed, none.
  if (const Object map = Host().windows.RootOf(UI_PVEMAP)) {
    Send(std::move(call), [=] { SlideMap(map, chapter); });
  } else {
    Send(std::move(call), [=] { OpenMap(chapter); });
  }
}

void GGameClientMessages::BuyCpCount() { SendSpending(Call(__func__), BuyStamina); }

void GGameClientMessages::ExchangeAward(int chapter, int tier) {
  SendSpending(Call(__func__, chapter, tier), [=] { ClaimTier(chapter, tier); });
}

void GGameClientMessages::AskBattleground(int stageId) {
  SendBattleRequest(Call(__func__, stageId), [=] { StartStage(stageId); });
}

void GGameClientMessages::OnLoginWanted(int bountyIndex) {
  SendBattleRequest(Call(__func__, bountyIndex), [=] { StartBounty(bountyIndex); });
}

void GGameClientMessages::OnOverWantedTime() { Send(Call(__func__), EndBountyWait); }

void Util::FinishTimeByItem(PromptType prompt,
                            std::function<void(PromptType, const std::string&)> ask) {
  // The price is worked out inside the callback, so it fits the time left when `ask` runs and not
  // when this was called.
  Host().clock.Defer(
      1, [prompt, ask = std::move(ask)] { ask(prompt, CostText(std::array{BountyWaitCost()})); });
}

}  // namespace drossmere
