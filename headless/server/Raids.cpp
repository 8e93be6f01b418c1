/*
 * Answers the requests of the PVP map: raids on opponents, matching, revenge, refineries and the
 * city fire. The opponents on the map are in PvpAttribute, and the rivals who may replace them
 * wait in a line in Rivals. Requests check and charge first, then move rivals or build a
 * BattleSetup for LoadBattle, whose onOver applies the result of the fight. Because the map can
 * change in the meantime, callbacks keep an index or owner id and look the target up again.
 */
#include "headless/state/Raids.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Config/Globals.h"
#include "UI/Pvp/NewPvp.h"
#include "UI/Pvp/Pvp.h"
#include "UI/Pvp/RaidRules.h"
#include "headless/server/Battle.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/FightingManager.h"
#include "host/GGameClientMessages.h"
#include "host/World.h"
#include "host/stores/AnchorAttribute.h"

namespace drossmere {

namespace headless {
namespace {

/// The opponent whose card the player asked for last.
struct AskedCard {
  std::int64_t id = -1;
};

/// The refinery whose window the player asked for last, by its kind and owner.
struct AskedRefinery {
  // Kind and owner are compared together, so an answer counts only if both match the last request.
  // The owner -1 stands for nothing asked yet.
  std::pair<PvpFactoryKind, std::int64_t> id{PvpFactoryKind::Own, -1};
};

using Detail = NewPvp::Detail;

// Opponents

PvpOpponentInfo* FindOpponent(int index) {
  // Searches by the index an opponent carries, not by its position in the list. The pointer leads
  // into Players, so don't keep it across anything that adds or removes opponents.
  auto& players = PvpAttribute::Instance().Players;
  const auto found = std::find_if(players.begin(), players.end(),
                                  [index](const auto& other) { return other.index == index; });
  return found == players.end() ? nullptr : &*found;
}

BattleSetup RaidOn(const PvpPlayerView& enemy) {
  BattleSetup setup{.type = FIGHTING_TYPE::PVP, .enemyFeat = enemy.feat};
  setup.enemy.PlayerId = enemy.player_id;
  setup.enemy.Name = enemy.name;
  setup.enemy.Level = enemy.level;
  setup.enemy.Head = enemy.head;
  setup.enemy.HeadUrl = enemy.head_url;
  setup.enemy.Country = enemy.nation;
  // The rank is derived from the feat; if no rank row fits, it keeps its default.
  if (const RankRow* rank = Util::getRankData(enemy.feat)) setup.enemy.Rank = rank->index;
  return setup;
}

PvpOpponentDetailInfo DetailOf(const PvpOpponentInfo& opponent) {
  const auto& legions = Store<Rivals>().legions;
  const auto legion = legions.find(opponent.name);
  // The prize is worked out from the same enemy data that a raid would use, so the card and the
  // battle start from the same level, feat and rank.
  const RaidPrize prize = PrizeForBeating(RaidOn(opponent).enemy);
  return {.playerView = opponent,
          .legionName = legion == legions.end() ? "" : legion->second,
          .winMoney = prize.money,
          .winFeat = prize.feat};
}

/// Whether a rival waits for a turn. If not, the player is told.
bool CheckRivalWaits() {
  if (Store<Rivals>().waiting.empty()) ShowPrompt(PromptType::PVP_NOT_MATCH);
  return !Store<Rivals>().waiting.empty();
}

/// Moves the first rival who waits to the end of the line, and gives that place.
PvpPlayerView& NextRival() {
  // The line must not be empty, or the rotation would step past its end; callers check this first.
  // From A, B, C it makes B, C, A and returns A. The reference is to the last place, which lets
  // Replace swap into it and OnOpponent remove it.
  auto& waiting = Store<Rivals>().waiting;
  std::rotate(waiting.begin(), waiting.begin() + 1, waiting.end());
  return waiting.back();
}

// There is room for one change only, so a later one overwrites an earlier one that has not been
// played yet.
void SetPendingChange(PvpChange change, const PvpOpponentInfo& opponent) {
  PvpAttribute::Instance().ChangeType = change;
  PvpAttribute::Instance().ChangePlayer = opponent;
}

/// Lets the opponent trade places with the next rival.
void Replace(PvpOpponentInfo& opponent) {
  // Recorded before the swap, while the opponent still holds the player who is leaving.
  SetPendingChange(PvpChange::Replaced, opponent);
  // Only the PvpPlayerView part is swapped, so the index and the place on the map stay. If A
  // stands in slot 3 while B and C wait, B takes slot 3 and the line becomes C, A. The shield is
  // not part of the view and has to be cleared separately.
  std::swap<PvpPlayerView>(opponent, NextRival());
  opponent.isShield = false;
}

/// Takes the price of finding an opponent, or tells the player why none is found.
bool PayForMatch() {
  // Checked before the payment, so nobody pays when no rival waits.
  if (!CheckRivalWaits()) return false;
  return PayOrRefuse({ITEM_ID::MONEY, MatchCost()});
}

void ShowOpponent(Detail detail, const PvpOpponentInfo* opponent) {
  NewPvp* const map = IfOpen<NewPvp>();
  // Does nothing if the opponent is gone or the map is closed, so a late answer needs no check of
  // its own.
  if (opponent && map) map->UpdatePlayerInfo(detail, DetailOf(*opponent));
}

void ChangeOpponent(int index) {
  PvpOpponentInfo* const opponent = FindOpponent(index);
  if (!opponent) return ShowPrompt(PromptType::PVP_NOT_MATCH);
  if (!PayForMatch()) return;
  Replace(*opponent);
  // Replace works in place, so the pointer now leads to the new opponent.
  ShowOpponent(Detail::Leave, opponent);
}

// Attacks

void SpendAttack() {
  int& left = CounterOf(Counter::PvpAttacksLeft).count;
  // The count stops at zero: 1 becomes 0, and 0 stays 0.
  left = std::max(left - 1, 0);
  PlayerInfo::Instance().ShieldOverTimeCallBack.Shutdown();
}

void AttackOpponent(int index) {
  const PvpOpponentInfo* const opponent = FindOpponent(index);
  if (!opponent) return ShowPrompt(PromptType::PVP_NOT_MATCH);
  SpendAttack();
  BattleSetup setup = RaidOn(*opponent);
  // A beaten opponent makes way, which the next map plays.
  setup.onOver = [index](bool won, int) {
    // Looked up again by index, because the list may have changed during the battle. If the
    // opponent has left or nobody waits, a victory changes nothing on the map; the line is tested
    // directly here so that no prompt appears.
    PvpOpponentInfo* const beaten = FindOpponent(index);
    if (won && beaten && !Store<Rivals>().waiting.empty()) Replace(*beaten);
  };
  LoadBattle(std::move(setup));
}

void MatchOpponent() {
  // Hidden before the checks, so a refusal does not leave the loading screen up.
  GameUI::HideLoading(LoadingKind::PvpMatching);
  if (!PayForMatch()) return;
  SpendAttack();
  // This path hands the rival to the Pvp window instead of calling LoadBattle, so the battle has
  // to be marked as under way here.
  SetBattleUnderWay();
  const PvpPlayerView& rival = NextRival();
  Get<Pvp>().SetTarget(
      {.player_name = rival.name, .player_level = rival.level, .player_feat = rival.feat});
}

/// Strikes back at whoever the report names, on the player's side or the other.
void Avenge(std::int64_t reportId) {
  const AnchorAttribute& anchors = AnchorAttribute::Instance();
  // The defence reports are searched before the attack reports, and the first one with the id
  // decides.
  for (const auto* reports : {&anchors.Anchors_Def, &anchors.Anchors_Atk}) {
    for (const AnchorRef& report : *reports) {
      if (!report || report->id != reportId) continue;
      // Only the name, level and feat are taken from the report; the enemy's id, head and country
      // keep their defaults.
      PvpPlayerView enemy;
      enemy.name = report->name;
      enemy.level = report->level;
      enemy.feat = report->rankNum;
      return LoadBattle(RaidOn(enemy));
    }
  }
  ShowPrompt(kUnknown);
}

void SellAttacks() {
  int& purchasesLeft = CounterOf(Counter::PvpPurchasesLeft).count;
  if (purchasesLeft <= 0) return ShowPrompt(PromptType::PVP_BUY_ENOUGH);
  if (!PayOrRefuse({ITEM_ID::PVP_TOKEN, 1})) return;
  // Counted only after the token is paid, so a refused payment does not use up a purchase.
  --purchasesLeft;
  CounterState& attacks = CounterOf(Counter::PvpAttacksLeft);
  // A full set is added to what is left, so the count may exceed the maximum: 2 left with a
  // maximum of 5 makes 7.
  attacks.count += attacks.max;
  Get<NewPvp>().UpdateSurplus();
  Get<Pvp>().UpdateSurplus();
}

// Refineries

PvpPlayerView OwnView() {
  const PlayerInfo& player = PlayerInfo::Instance();
  // Filled by position, so the values must follow the order of PvpPlayerView's fields.
  return {player.PlayerId, player.Name, player.Level,  player.Country,
          player.Feat,     player.Head, player.HeadUrl};
}

PvpFactoryInfo* FindRefinery(std::int64_t ownerId) {
  PvpAttribute& pvp = PvpAttribute::Instance();
  auto& refinery =
      ownerId == PlayerInfo::Instance().PlayerId ? pvp.MyPvpFactory : pvp.TargetPvpFactory;
  // Any id but the player's own is looked for in the target slot. The owner is compared as well,
  // so a refinery replaced since then gives null instead of the wrong one.
  return refinery && refinery->owner_view.player_id == ownerId ? &*refinery : nullptr;
}

void ShowRefinery(Detail detail, PvpFactoryKind kind) {
  if (NewPvp* const map = IfOpen<NewPvp>()) map->UpdatePvpResource(detail, kind);
}

// Takes no price; it only needs a rival in the line, who becomes the owner of the new target.
void ChangeRefinery() {
  if (!CheckRivalWaits()) return;
  PvpAttribute& pvp = PvpAttribute::Instance();
  const PvpPlayerView& owner = NextRival();
  // Owner and holder start out as the same rival. Only winer_view changes on a capture.
  pvp.TargetPvpFactory = {.owner_view = owner, .winer_view = owner};
  pvp.TargetTimer.Start(Rules().refineryYieldSeconds);
  ShowRefinery(Detail::Refill, PvpFactoryKind::Target);
}

void AttackRefinery(std::int64_t ownerId) {
  const PvpFactoryInfo* const refinery = FindRefinery(ownerId);
  if (!refinery) return ShowPrompt(PromptType::PVP_NOT_MATCH);
  // The fight is against the present holder, who need not be the owner.
  BattleSetup setup = RaidOn(refinery->winer_view);
  setup.pvpType = kPvpWithoutLoot;
  setup.onOver = [ownerId](bool won, int) {
    PvpFactoryInfo* const captured = FindRefinery(ownerId);
    // The owner stays as it was, so FindRefinery still finds the refinery by the same id after the
    // capture.
    if (won && captured) captured->winer_view = OwnView();
  };
  LoadBattle(std::move(setup));
}

// The fire

void StartFire() {
  PvpAttribute::Instance().FireTimer.Start(Rules().fireSeconds);
  GameUI::openUI(UI_OUTFIRE);
}

void PutOutFire() {
  const TimeCallBack& fire = PvpAttribute::Instance().FireTimer;
  if (fire.IsOver()) return ShowPrompt(kCannotNow);
  // The price follows the time left, so the fire must still be burning when it is worked out.
  if (!PayOrRefuse(SpeedUpCost(fire.SurplusTime()))) return;
  fire.Shutdown();
  Remark("The fire is out");
}

// Host events

void OnBurn(const Arguments&) {
  // Commands that do not fit throw before anything changes.
  if (!IsOpen(CITY_MAIN)) throw CommandError("the fire can be seen only in the city");
  StartFire();
}

/// An opponent who joins is numbered as the slot is, like those of the sample map.
void OnOpponent(const Arguments& arguments) {
  const bool joins = arguments.Choice(0, {"joins", "leaves"}) == 0;
  const int slot = arguments.Whole(1);
  if (!IsOpen(UI_NEWPVP)) throw CommandError("opponents come and go only on the PVP map");
  if (slot < 1 || slot > kPvpSlots) throw CommandError(Join("the slots are 1 to ", kPvpSlots));
  const PvpOpponentInfo* const present = FindOpponent(slot);
  auto& players = PvpAttribute::Instance().Players;
  auto& waiting = Store<Rivals>().waiting;

  if (joins) {
    if (present) throw CommandError("that slot is taken");
    if (waiting.empty()) throw CommandError("nobody waits for a slot");
    // NextRival moves the rival to the end of the line, and a copy of that entry takes the slot.
    SetPendingChange(PvpChange::Added,
                     players.emplace_back(PvpOpponentInfo{NextRival(), slot, slot}));
    // Removes the rival who just joined, so that nobody both waits and stands on the map. With A
    // and B waiting, A joins and only B is left.
    waiting.pop_back();
  } else {
    if (!present) throw CommandError("that slot is empty");
    // The pointer leads into the list, so the change is recorded and the rival put back in line
    // before the entry is erased.
    SetPendingChange(PvpChange::Left, *present);
    waiting.push_back(*present);
    std::erase_if(players, [slot](const auto& other) { return other.index == slot; });
  }
  Get<NewPvp>().CheckPlayers();
}

}  // namespace

void EnterPvpMap() {
  Host().windows.CloseAll();
  GameUI::openUI(UI_NEWPVP);
}

void AddRaids(Catalogue& catalogue) {
  catalogue.Event("burn", "a raid sets the city on fire, and the player taps the flames", OnBurn);
  catalogue.Event("opponent joins|leaves SLOT", "fill or empty a slot of the PVP map", OnOpponent);

  catalogue.Sample(UI_OUTFIRE, StartFire);
  catalogue.Sample(UI_NEWPVP, EnterPvpMap);
  catalogue.Sample(UI_NEWPVP_PLAYER_INFO, [] {
    const auto& players = PvpAttribute::Instance().Players;
    // Checked before the map opens, so a failed sample leaves the open windows alone.
    if (players.empty()) throw CommandError("the PVP map has no opponent");
    EnterPvpMap();
    ShowOpponent(Detail::Open, &players.front());
  });
  catalogue.Sample(UI_PVPRES, [] {
    // The map has to be open first, because ShowRefinery does nothing without it.
    EnterPvpMap();
    ShowRefinery(Detail::Open, PvpFactoryKind::Target);
  });
}

}  // namespace headless

using namespace headless;

// Only name, level and feat are known of this target, the same three that MatchOpponent passes to
// the Pvp window.
void World::LoadLevelAsync_lua(const PvpTargetInfo& opponent) {
  PvpPlayerView enemy;
  enemy.name = opponent.player_name;
  enemy.level = opponent.player_level;
  enemy.feat = opponent.player_feat;
  LoadBattle(RaidOn(enemy));
}

void GGameClientMessages::GetPvpPlayerDetailReq(int index) {
  // The card shows the opponent asked for last: a late answer for one left is not shown.
  Store<AskedCard>().id = index;
  Send(Call(__func__, index), [=] {
    if (Store<AskedCard>().id == index) ShowOpponent(Detail::Open, FindOpponent(index));
  });
}

void GGameClientMessages::ChangePvpMatchPlayerReq(int index) {
  SendSpending(Call(__func__, index), [=] { ChangeOpponent(index); });
}

void GGameClientMessages::ReadyAttackPvp(int index) {
  SendBattleRequest(Call(__func__, index), [=] { AttackOpponent(index); });
}

void GGameClientMessages::GetFactoryDetailReq(PvpFactoryKind kind, std::int64_t ownerId) {
  // The window shows the refinery asked for last: a late answer for one left is not shown.
  Store<AskedRefinery>().id = {kind, ownerId};
  Send(Call(__func__, kind, ownerId), [=] {
    if (Store<AskedRefinery>().id == std::pair(kind, ownerId)) ShowRefinery(Detail::Open, kind);
  });
}

void GGameClientMessages::ChangePvpFactoryReq() { SendSpending(Call(__func__), ChangeRefinery); }

void GGameClientMessages::AttackPvpFactoryReq(std::int64_t ownerId) {
  SendBattleRequest(Call(__func__, ownerId), [=] { AttackRefinery(ownerId); });
}

void GGameClientMessages::Pvp_StartMatching(int matchCount, std::int64_t previousOpponent,
                                            std::optional<std::int64_t> reportId) {
  // A report id turns the request into revenge on the player it names; without one, the next rival
  // in line is matched.
  if (!reportId)
    return SendBattleRequest(Call(__func__, matchCount, previousOpponent), MatchOpponent);
  SendBattleRequest(Call(__func__, matchCount, previousOpponent, *reportId),
                    [id = *reportId] { Avenge(id); });
}

void GGameClientMessages::BuyPvpCount() { SendSpending(Call(__func__), SellAttacks); }

void GGameClientMessages::OutfirePvpCity(int way) { SendSpending(Call(__func__, way), PutOutFire); }

}  // namespace drossmere
