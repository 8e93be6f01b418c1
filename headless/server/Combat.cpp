/*
 * Takes a battle from its layout through the fight to its settlement. BeginBattle acts only in
 * LAYOUT and EndBattle only in FIGHTING, so a late timer or a repeated request changes nothing.
 * The sides, rewards and timer live in FightingManager, the state and the setup in
 * Store<Battlefield>. EndBattle works in a fixed order: castle HP decides the dead, the dead
 * decide feat and earnings, and the window hears of the outcome last.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Config/Amounts.h"
#include "UI/FIGHTING_MAINUI/FightMainCommon.h"
#include "UI/FIGHTING_MAINUI/FightMode.h"
#include "UI/FIGHTING_MAINUI/FightResult.h"
#include "headless/server/Activities.h"
#include "headless/server/Battlefield.h"
#include "headless/server/Formulas.h"
#include "headless/server/Server.h"
#include "headless/state/Battle.h"
#include "headless/state/Items.h"
#include "headless/state/Ledger.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/VideoManager.h"

// A battle from its start to its outcome.

namespace drossmere {

namespace headless {
namespace {

BattleSideInfo& SideOf(CAMP_ENUM camp) {
  FightingManager& battle = FightingManager::Instance();
  return camp == CAMP_ENUM::LEFT ? battle.LeftCorps : battle.RightCorps;
}

/// The share of its HP that a side's castle has left.
double Health(const BattleSideInfo& side) {
  // A side without a castle counts as having no health, so all its units are counted as dead at
  // the end.
  return side.Castle ? Fraction(side.Castle->CURHP, side.Castle->MAXHP) : 0;
}

/// Each side loses as large a share of its units as of its castle's HP.
void CountTheDead(BattleSideInfo& side) {
  // With a castle at 50 of 200 HP and 10 units, 2.5 rounds to 3: the first three in the list live
  // and the other seven die. Each flag is written afresh, whatever it was before.
  auto survivors = std::lround(Health(side) * static_cast<double>(side.Creatures.size()));
  for (CreatureInfo& creature : side.Creatures) creature.IsDead = survivors-- <= 0;
}

int WholeFormula(std::string_view name, int first, int second, int third) {
  return static_cast<int>(EvaluateFormula(name, first, second, third));
}

/// Settles the record, the feat and the loot of a raid that has earned that share.
void SettleRaid(bool won, double share) {
  FightingManager& battle = FightingManager::Instance();
  PlayerInfo& player = PlayerInfo::Instance();
  // The counts of battles and victories rise for every raid; one without loot then stops before
  // feat, rank and rewards.
  ++player.FightingCount;
  if (won) ++player.VictoryCount;
  if (battle.PvpType == kPvpWithoutLoot) return;

  // This relies on CountTheDead having marked the enemy's dead already.
  const int killed = battle.RightCorps.GetDiePopulation();
  const int enemyRank = Store<Battlefield>().setup.enemy.Rank;
  // The winner's rank goes first in both formulas, so the two ranks swap places after a defeat,
  // and the result is negated to become a loss.
  const int feat = won ? WholeFormula("GetWinFeatFunction", killed, player.Rank, enemyRank)
                       : -WholeFormula("GetFailFeatFunction", killed, enemyRank, player.Rank);
  // Feat stops at 0: a loss of 30 from 20 leaves 0, not -10. The rank follows the new feat, and
  // stays as it was if no row matches.
  player.Feat = std::max(player.Feat + feat, 0);
  if (const RankRow* rank = Util::getRankData(player.Feat)) player.Rank = rank->index;

  const int loot = Saturated(battle.MayLootMoney * share);
  if (loot > 0) battle.Rewards = {{ITEM_ID::MONEY, loot}};
}

void SettleOutcome(bool won) {
  FightingManager& battle = FightingManager::Instance();
  const double share =
      EvaluateFormula("GetPvpEarnings", won ? 1 : 0, battle.RightCorps.GetTotalPopulation(),
                      battle.RightCorps.GetDiePopulation());
  // Each star earns about a third.
  battle.ResultStar = static_cast<int>(std::lround(share * 3));

  // A raid can bring loot even when lost, as its share decides. A replay only reports the fallen,
  // and every other kind pays the setup's rewards for a victory alone.
  if (battle.FightingType == FIGHTING_TYPE::PVP) {
    SettleRaid(won, share);
  } else if (battle.FightingType == FIGHTING_TYPE::VIDEO) {
    VideoManager::Instance().DieSoliders = battle.LeftCorps.GetDieSoliders();
  } else if (won) {
    battle.Rewards = Store<Battlefield>().setup.rewards;
    if (battle.IsPve) OfferPveWheel(Store<Battlefield>().setup.instanceId);
  }
  // The host reports the end of a battle to the server, whose share this is.
  Record("SettleOutcome", false, [&battle] {
    for (const auto& [itemId, amount] : battle.Rewards) AddItem(itemId, amount);
  });
}

/// A start is taken only for the kind of battle that is waiting.
void BeginIf(FIGHTING_TYPE type) {
  if (FightingManager::Instance().FightingType == type) BeginBattle();
}

void AskToStart(std::string_view request, FIGHTING_TYPE type) {
  // The kind is compared when the closure runs, not when the request is made, so it is the battle
  // waiting at that time that counts.
  Send(Call(request), [type] { BeginIf(type); });
}

void RequireFight() {
  if (!IsBattleAt(FIGHTING_STATE::FIGHTING)) throw CommandError("no battle is running");
}

void OnHp(const Arguments& arguments) {
  RequireFight();
  // The index of the choice is cast straight to the camp, so the words must stay in the order of
  // the enumerators, with "own" for LEFT.
  const auto camp = static_cast<CAMP_ENUM>(arguments.Choice(0, {"own", "enemy"}));
  const int hp = arguments.Whole(1);
  // Without a castle the limit is 0, which leaves 0 as the one value accepted.
  const int most = SideOf(camp).Castle ? SideOf(camp).Castle->MAXHP : 0;
  if (hp < 0 || hp > most) throw CommandError(Join("that castle's HP runs from 0 to ", most));
  SetCastleHp(camp, hp);
}

}  // namespace

RaidPrize PrizeForBeating(const PlayerProfile& enemy) {
  const SampleEnemy& sample = Store<SampleEnemy>();
  const int rank = PlayerInfo::Instance().Rank;
  const auto loot = [&](std::string_view formula, int perLevel) {
    // The formula gets the store's size at the enemy's level: 100 per level at level 12 is 1200.
    return EvaluateFormula(formula, perLevel * enemy.Level, rank, enemy.Rank);
  };
  BattleSideInfo defenders;
  defenders.Creatures = Garrison();
  // The feat shown assumes that the whole garrison falls, whereas SettleRaid counts only those
  // killed.
  return {
      .money = Saturated(loot("GetPvpLootMoneyFunction", sample.storePerLevel) +
                         loot("GetPvpLootAssetsFunction", sample.vaultPerLevel)),
      .feat = WholeFormula("GetWinFeatFunction", defenders.GetTotalPopulation(), rank, enemy.Rank)};
}

void RunBattleTimer(double seconds) {
  const TimeCallBack& timer = FightingManager::Instance().Timer;
  timer.Start(seconds);
  // One timer serves both phases, so the state at expiry tells what to do: a layout that runs out
  // starts the fight, and a fight that runs out is lost. The screen's handle is taken now and
  // tested then, so nothing happens once the screen is gone.
  Host().clock.WhenOver(timer, [screen = Host().windows.RootOf(FIGHTING_MAINUI)] {
    if (!screen) return;
    if (IsBattleAt(FIGHTING_STATE::LAYOUT)) return BeginBattle();
    EndBattle(false);
  });
}

void BeginBattle() {
  if (!IsBattleAt(FIGHTING_STATE::LAYOUT)) return;
  // The state changes before the timer is started again for the fight; otherwise an expiry would
  // still be read as the end of the layout.
  Store<Battlefield>().state = FIGHTING_STATE::FIGHTING;
  RunBattleTimer(Rules().fightSeconds);
  Get<FightMainCommon>().StartFighting();
  FightModeOf(FightingManager::Instance().FightingType)->StartFighting();
}

void SetCastleHp(CAMP_ENUM camp, int hp) {
  // Only the castle changes here. The units are counted against its HP when the battle ends.
  if (auto& castle = SideOf(camp).Castle) castle->CURHP = hp;
  Get<FightMainCommon>().OnChangeHp(camp, hp);
}

void EndBattle(bool won) {
  if (!IsBattleAt(FIGHTING_STATE::FIGHTING)) return;
  Store<Battlefield>().state = FIGHTING_STATE::FIGHTING_OVER;
  FightingManager& battle = FightingManager::Instance();
  battle.Timer.Shutdown();
  // The loser's castle drops to 0 before the dead are counted, so its side loses every unit, while
  // the winner's losses follow the HP its castle has left.
  if (auto& fallen = (won ? battle.RightCorps : battle.LeftCorps).Castle) fallen->CURHP = 0;
  CountTheDead(battle.LeftCorps);
  CountTheDead(battle.RightCorps);

  SettleOutcome(won);
  // The callback is taken out of the setup before it runs, so it runs once, and one that prepares
  // another battle doesn't have its new setup cleared afterwards.
  if (const auto onOver = std::exchange(Store<Battlefield>().setup.onOver, nullptr)) {
    onOver(won, BattleStars(won));
  }
  Get<FightMainCommon>().OverFighting(won);
}

void AddCombatEvents(Catalogue& catalogue) {
  catalogue.Event("hp own|enemy HP", "set a castle's HP; its side loses units in proportion", OnHp);
  catalogue.Event("win", "end the running battle as won", [](const Arguments&) {
    // EndBattle would return silently without a fight, so the command checks first and tells the
    // user.
    RequireFight();
    EndBattle(true);
  });
  catalogue.Event("lose", "end the running battle as lost", [](const Arguments&) {
    RequireFight();
    EndBattle(false);
  });
}

}  // namespace headless

using namespace headless;

// These three begin at once, without a request through Send, but still only if the waiting battle
// is of their kind.
void FightingManager::StartFirstFighting() { BeginIf(FIGHTING_TYPE::FIRST_FIGHTING); }
void FightingManager::StartTeachFighting() { BeginIf(FIGHTING_TYPE::TEACH); }
void FightingManager::StartVideoFighting() { BeginIf(FIGHTING_TYPE::VIDEO); }

/// The player wins unless the enemy's castle is in better shape.
void FightingManager::FastOverFighting() { EndBattle(Health(LeftCorps) >= Health(RightCorps)); }

void GGameClientMessages::AskStartAttackPve() { AskToStart(__func__, FIGHTING_TYPE::PVE); }

void GGameClientMessages::AskStartAttackPvp() { AskToStart(__func__, FIGHTING_TYPE::PVP); }

void GGameClientMessages::AskStartAttackHeroPath() {
  AskToStart(__func__, FIGHTING_TYPE::PATH_OF_HERO);
}

void GGameClientMessages::OnBeginWanted() { AskToStart(__func__, FIGHTING_TYPE::WANTED); }

void GGameClientMessages::OnLegionStartAttack() { AskToStart(__func__, FIGHTING_TYPE::LEGION_WAR); }

}  // namespace drossmere
