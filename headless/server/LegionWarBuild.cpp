/*
 * Runs the player's part in a legion war: taking defence posts, attacking enemy posts, scoring the
 * fights and upgrading war buildings. The camps, scores and countdowns live in LegionWarAttribute,
 * while WarClocks remembers which countdowns already have a callback. An attack spends an action
 * point in ReadyAttack, goes through LoadBattle and is scored in SettleAttack. Callbacks carry
 * building and post ids and look them up again, because the war may have ended or changed in the
 * meantime.
 */
#include "headless/server/LegionWarBuild.h"

#include <algorithm>
#include <set>
#include <vector>

#include "Config/Globals.h"
#include "UI/Legion/War/LegionWar.h"
#include "UI/Legion/War/LegionWarBuild.h"
#include "UI/Legion/War/LegionWarBuildUpgrade.h"
#include "UI/Legion/War/LegionWarReport.h"
#include "headless/engine/Clock.h"
#include "headless/server/Battle.h"
#include "headless/server/Server.h"
#include "headless/state/Player.h"
#include "headless/state/Rules.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"
#include "host/stores/LegionWarAttribute.h"

// Defence posts, attacks on them, their reports and the upgrades of war buildings.

namespace drossmere {

namespace headless {

// The server's refusals.
constexpr PromptType kPostsFixed{700010};
constexpr PromptType kPostTaken{700008};
constexpr PromptType kWarFundsShort{800002};
namespace {

/// The enemy's post flag of `LegionWarBuild::InitPlayerByMsg`.
constexpr int kEnemyData = 1;

LegionWarAttribute& War() { return LegionWarAttribute::Instance(); }

// The pointer leads into the camp's own list and is good only while that list stands, so it is not
// kept across a countdown or a battle. It is null when the camp has no such building.
WarBuildInfo* FindBuilding(bool self, int buildId) {
  auto& buildings = (self ? War().SelfInfo : War().TargetInfo).WarBuildList;
  const auto found = std::ranges::find(buildings, buildId, &WarBuildInfo::TableId);
  return found == buildings.end() ? nullptr : &*found;
}

// Players holds only occupied posts, so null means that nobody stands there.
WarPostInfo* FindPost(WarBuildInfo& building, int post) {
  const auto found = std::ranges::find(building.Players, post, &WarPostInfo::posId);
  return found == building.Players.end() ? nullptr : &*found;
}

/// Tells an open post window of a building's posts.
void SendPosts(const WarBuildInfo& building, bool self) {
  const LegionCityLevelRow* const level = building.DataBase();
  if (!level) return;
  Get<LegionWarBuild>().InitPlayerByMsg(building.TableId, *level, building.Players,
                                        self ? 0 : kEnemyData);
}

void TellPoints() { Get<LegionWar>().UpdatePoints(); }

/// An upgrade has started or ended: the map shows the building anew.
void TellBuildings() {
  LegionWar& map = Get<LegionWar>();
  map.UpdateBuildModel();
  map.UpdateBuildInfo();
}

/// The war's countdowns that the server is waiting for.
struct WarClocks {
  // Set while a callback waits for the next action point. Without it, each spent point would add
  // another callback and points would come back too fast.
  bool refilling = false;
  bool beaten = false;     ///< The player's return to the fighting is watched.
  std::set<int> upgrades;  ///< The own buildings whose upgrade is watched.
};

/// Brings action points back one at a time, until they are at their cap.
void RefillPoints() {
  const CounterState& points = CounterOf(Counter::LegionWarPoints);
  WarClocks& clocks = Store<WarClocks>();
  // Ends the chain at the cap. With a cap of 5 and 3 points, one countdown brings 4, the next
  // brings 5, and no further one starts.
  if (points.count >= points.max || clocks.refilling) return;
  clocks.refilling = true;
  // A countdown already running is kept, so spending another point does not delay the one on its
  // way.
  if (War().WarCpCD.IsOver()) War().WarCpCD.Start(Rules().secondsPerWarPoint);
  // The expected end is noted now, because the callback also runs when the countdown is shut down
  // and could not otherwise tell the two apart.
  const Milliseconds due = Host().clock.Now() + ToMilliseconds(War().WarCpCD.SurplusTime());
  Host().clock.WhenOver(War().WarCpCD, [due] {
    // Cleared before anything else, or the RefillPoints call below would take this finished watch
    // for a running one and stop.
    Store<WarClocks>().refilling = false;
    // The end of a war stops the countdown early, and brings no point.
    if (Host().clock.Now() + kFrame < due) return;
    CounterState& points = CounterOf(Counter::LegionWarPoints);
    if (points.count < points.max) ++points.count;
    TellPoints();
    RefillPoints();
  });
}

/// A beaten player may fight again once the countdown is over.
void WatchReturn() {
  WarClocks& clocks = Store<WarClocks>();
  // One callback per defeat is enough, and none is needed while the player can fight.
  if (!War().PlayerFail || clocks.beaten) return;
  clocks.beaten = true;
  Host().clock.WhenOver(War().PlayerCD, [] {
    Store<WarClocks>().beaten = false;
    War().PlayerFail = false;
    Get<LegionWar>().UpdateBuildInfo();
  });
}

void FinishUpgrade(int buildId) {
  // Erased even if the upgrade no longer stands, so that the building's next upgrade can be
  // watched.
  Store<WarClocks>().upgrades.erase(buildId);
  WarBuildInfo* const building = FindBuilding(true, buildId);
  // The level rises only for an upgrade still marked as running, so a stray callback cannot raise
  // it twice.
  if (!building || !building->IsUpgrading) return;
  building->IsUpgrading = false;
  ++building->Level;
  TellBuildings();
}

void WatchUpgrade(const WarBuildInfo& building) {
  // The insert both tests and records: it yields false for a building already watched. It is
  // reached only for an upgrading building, so idle ones never enter the set.
  if (!building.IsUpgrading || !Store<WarClocks>().upgrades.insert(building.TableId).second) return;
  Host().clock.WhenOver(building.Timer, [buildId = building.TableId] { FinishUpgrade(buildId); });
}

void JoinDefence(int buildId, int post) {
  WarBuildInfo* const building = FindBuilding(true, buildId);
  const LegionCityLevelRow* const level = building ? building->DataBase() : nullptr;
  if (War().WarType != WarPhase::Preparation || !level) {
    return ShowPrompt(kPostsFixed);
  }
  // Posts count from 1: with a StationNum of 4, posts 0 and 5 are refused. So is an occupied post,
  // including the one the player already holds.
  if (post < 1 || post > level->StationNum || FindPost(*building, post)) {
    return ShowPrompt(kPostTaken);
  }
  const PlayerInfo& player = PlayerInfo::Instance();
  // A player holds at most one post, so any earlier one is given up first, in whichever building
  // it is. This must come before the new entry is added, which the same test would remove again.
  for (WarBuildInfo& other : War().SelfInfo.WarBuildList) {
    if (std::erase_if(other.Players, [&](const WarPostInfo& taken) {
          return taken.playerId == player.PlayerId;
        }) > 0) {
      SendPosts(other, true);
    }
  }
  WarPostInfo& taken = building->Players.emplace_back();
  taken.posId = post;
  taken.playerId = player.PlayerId;
  taken.name = player.Name;
  taken.level = player.Level;
  taken.fightingVal = player.TotalFight;
  taken.head = player.Head;
  taken.head_url = player.HeadUrl;
  SendPosts(*building, true);
  LoadBattle({.type = FIGHTING_TYPE::FORMATION_LEGION_WAR});
}

/// A fight against an enemy defender has ended.
void SettleAttack(int buildId, int post, bool won) {
  WarBuildInfo* const building = FindBuilding(false, buildId);
  // The end of a war empties the enemy camp, so a battle that outlasts it finds no defender here
  // and scores nothing.
  WarPostInfo* const defender = building ? FindPost(*building, post) : nullptr;
  if (!defender) return;
  defender->isFighting = false;
  if (won) {
    defender->isDie = true;
    defender->ReturnCD.Start(Rules().warReturnSeconds);
    War().SelfInfo.Value += Rules().warPointsPerFight;
    // The defender was marked as beaten above, so the last one counts too. If a fight gives 10
    // points and the building's Score is 50, the last win brings 60. IsDie ensures that the bonus
    // is paid once.
    const bool allBeaten = std::ranges::all_of(building->Players, &WarPostInfo::isDie);
    if (allBeaten && !building->IsDie && building->Data()) {
      building->IsDie = true;
      War().SelfInfo.Value += building->Data()->Score;
    }
  } else {
    War().TargetInfo.Value += Rules().warPointsPerFight;
    // The flag and the countdown must both be set before WatchReturn, which does nothing for a
    // player who is not marked as beaten.
    War().PlayerFail = true;
    War().PlayerCD.Start(Rules().warBeatenSeconds);
    WatchReturn();
  }
  War().ReportDatas.push_back(
      {won, PlayerInfo::Instance().Name, defender->name, Rules().warPointsPerFight});
  Get<LegionWarReport>().AddReport(War().ReportDatas.back());
  Get<LegionWarReport>().UpdateRank();
}

void ReadyAttack(int buildId, int post) {
  WarBuildInfo* const building = FindBuilding(false, buildId);
  WarPostInfo* const defender = building ? FindPost(*building, post) : nullptr;
  CounterState& points = CounterOf(Counter::LegionWarPoints);
  // All refusals come before the point is spent, so a refused attack costs nothing.
  if (War().WarType != WarPhase::Fighting || !defender || defender->isDie) {
    return ShowPrompt(kUnknown);
  }
  if (War().PlayerFail) return ShowPrompt(kCannotNow);
  if (points.count <= 0) return ShowPrompt(PromptType::WAR_CP_NOT_ENOUGH);
  --points.count;
  TellPoints();
  // Called after the point is taken, since a full counter would start no countdown.
  RefillPoints();

  defender->isFighting = true;
  SendPosts(*building, false);
  // The battle gets its own copy of the defender's details, as the camp's entry may be gone before
  // the fight is over.
  PlayerProfile enemy{.PlayerId = defender->playerId,
                      .Name = defender->name,
                      .Level = defender->level,
                      .Head = defender->head,
                      .HeadUrl = defender->head_url};
  LoadBattle({.type = FIGHTING_TYPE::LEGION_WAR,
              .enemy = std::move(enemy),
              .onOver = [buildId, post](bool won, int) { SettleAttack(buildId, post, won); }});
}

void Upgrade(int buildId) {
  WarBuildInfo* const building = FindBuilding(true, buildId);
  const LegionCityLevelRow* const level = building ? building->DataBase() : nullptr;
  const bool isRest = War().WarType == WarPhase::Normal || War().WarType == WarPhase::Rest;
  // A missing building also leaves level null, so testing level first keeps the later conditions
  // from using a null building. The legion's level limits its buildings: at legion level 5, one at
  // level 4 may rise to 5, but one at 5 may not go on. Only officers may upgrade, and only outside
  // preparation and fighting.
  if (!level || !building->NextDataBase() || building->IsUpgrading || !isRest ||
      building->Level >= DataLegion::Instance().Level || !DataLegion::Instance().IsOfficer()) {
    return ShowPrompt(kCannotNow);
  }
  if (War().BattleMoney() < level->NeedMoney) return ShowPrompt(kWarFundsShort);
  War().BattleMoneyValue.Set(War().BattleMoney() - level->NeedMoney);
  // WatchUpgrade skips a building without this flag, and it waits on the timer, so both are set
  // before the call.
  building->IsUpgrading = true;
  building->Timer.Start(level->Time);
  WatchUpgrade(*building);
  TellBuildings();
}

/// A fight of another member against the enemy ends, as the server tells of it.
void OnMateFight(const Arguments& arguments) {
  if (War().WarType != WarPhase::Fighting) throw CommandError("the war is not being fought");
  const bool won = arguments.Choice(0, {"lose", "win"}) == 1;
  (won ? War().SelfInfo : War().TargetInfo).Value += Rules().warPointsPerFight;
  War().ReportDatas.push_back(
      {won, arguments.Word(1), arguments.Word(2), Rules().warPointsPerFight});
  Get<LegionWarReport>().AddReport(War().ReportDatas.back());
  Get<LegionWarReport>().UpdateRank();
}

}  // namespace

// Picks up whatever countdowns the war state holds. Calling it repeatedly is harmless, because
// WarClocks keeps each from being watched twice.
void KeepWarClocks() {
  RefillPoints();
  WatchReturn();
  for (const WarBuildInfo& building : War().SelfInfo.WarBuildList) WatchUpgrade(building);
}

void AddLegionWarBuild(Catalogue& catalogue) {
  catalogue.Event("war-fight win|lose MEMBER OPPONENT",
                  "end a legion mate's fight in the legion war, as won or lost", OnMateFight);
  catalogue.Sample(UI_DECLAREWARBUILD, [] {
    // Shows a building of the player's own camp, except during the fighting, when the enemy's
    // posts are the ones to attack.
    const bool self = War().WarType != WarPhase::Fighting;
    Open<LegionWarBuild>().Init(self, 1);
  });
  catalogue.Sample(UI_DECLAREWARBUILD_UPGRADE, [] { Open<LegionWarBuildUpgrade>().Init(1); });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::OnJoinLegionDefen(int buildId, int post) {
  Send(Call(__func__, buildId, post), [=] { JoinDefence(buildId, post); });
}

void GGameClientMessages::OnLegionReadyAttack(int buildId, int post) {
  SendBattleRequest(Call(__func__, buildId, post), [=] { ReadyAttack(buildId, post); });
}

void GGameClientMessages::LegionBuildUpgrade(int buildId) {
  SendSpending(Call(__func__, buildId), [=] { Upgrade(buildId); });
}

}  // namespace drossmere
