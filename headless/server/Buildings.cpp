/*
 * Runs the two kinds of timed work a building can have, upgrades and operations, and keeps the
 * action bar in step with them. Each kind has its own countdown, and its finishing function is
 * reached either when the countdown is over or through a paid `SpeedUp`. Both finishing functions
 * first check that there is still work to end, so the two paths cannot complete it twice.
 * `BuildingWork` holds the selected building and what to run when each operation ends.
 */
#include "headless/server/Buildings.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "UI/Build/BuildInfo.h"
#include "UI/Build/BuildOper.h"
#include "UI/Build/BuildUpgrade.h"
#include "headless/server/Server.h"
#include "headless/state/City.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "host/GGameClientMessages.h"
#include "host/stores/VisitAttribute.h"

namespace drossmere {

namespace headless {
namespace {

struct BuildingWork {
  // Stays set after the action bar closes, so `RefreshActionBar` also checks that the bar is open.
  BuildingRef selected;
  std::map<int, Action> operations;  ///< What ends each building's operation.
};

/// As in "Barracks, level 4".
std::string Caption(const BuildingInfo& building) {
  const BuildingLevelRow* const row = building.DataBase();
  return Join(row ? row->Name : "A building", ", level ", building.Level);
}

void FinishUpgrade(const BuildingRef& building) {
  // Both the countdown and `SpeedUp` lead here. Whichever comes second stops at this line;
  // otherwise it would add another level and release a build queue that was not taken.
  if (!building->IsUpgrading) return;
  building->IsUpgrading = false;
  building->UpgradeTimeCallBack.Shutdown();
  ++building->Level;
  --CounterOf(Counter::BuildQueues).count;
  // Follows the increment, so the caption names the new level: an upgrade from 3 ends with "level
  // 4".
  Remark("Finished: " + Caption(*building));
  RefreshActionBar(building);
  AnnounceStateChange();
}

void StartUpgrade(int buildId) {
  const BuildingRef building = BuildStore::GetBuildInfoById(buildId);
  const BuildingLevelRow* const row = building ? building->DataBase() : nullptr;
  // The order matters: `row` is null for an unknown building too, so testing it first protects the
  // reads of `row` and `building` after it. The check for an empty cost list makes `front()` below
  // valid.
  if (!row || row->NeedResource.empty() || building->IsUpgrading ||
      !BuildStore::IsUpgrade(buildId)) {
    return ShowPrompt(PromptType::BUILD_STATE_ERR);
  }
  const auto [currency, price] = row->NeedResource.front();
  // Payment comes before any change, so a refused upgrade leaves the building and the queue count
  // as they were.
  if (!PayOrRefuse({currency, Reduced(PASSIVEBUFF_TYPE::BUILD_UP_MONEY, price)})) return;

  building->IsUpgrading = true;
  building->IsSeekHelp = true;
  // Takes a build queue, which `FinishUpgrade` gives back. The two must stay paired.
  ++CounterOf(Counter::BuildQueues).count;
  building->UpgradeTimeCallBack.Start(Reduced(PASSIVEBUFF_TYPE::BUILD_UP_TIME, row->UpgradeTimer));
  Host().clock.WhenOver(building->UpgradeTimeCallBack, [building] { FinishUpgrade(building); });
  RefreshActionBar(building);
}

/// Charges for the time left on one of a building's countdowns, then ends what it was timing.
void SpeedUp(int buildId, TimeCallBack BuildingInfo::*countdown,
             void (*finish)(const BuildingRef&)) {
  // The pointer to member lets one function serve both countdowns. `countdown` and `finish` must
  // belong together, or the player would pay for the time of one kind of work and end the other.
  const BuildingRef building = BuildStore::GetBuildInfoById(buildId);
  if (!building) return ShowPrompt(kUnknown);
  if (PayOrRefuse(SpeedUpCost(((*building).*countdown).SurplusTime()))) finish(building);
}

void OnSelect(const Arguments& arguments) {
  if (!IsOpen(CITY_MAIN)) throw CommandError("buildings can be selected only in the city");
  if (VisitAttribute::Instance().IsVisit) throw CommandError("this is another player's city");
  if (!arguments.Has(0)) {
    for (const BuildingRef& building : Store<City>().buildings) {
      Remark(Join(building->BuildId, ": ", Caption(*building)));
    }
    return;
  }
  const BuildingRef building = BuildStore::GetBuildInfoById(arguments.Whole(0));
  if (!building) throw CommandError("there is no such building; `host select` lists them");
  // Comes after the listing, which therefore works even while another window covers the city.
  if (!Host().windows.IsUsable(Host().windows.RootOf(CITY_MAIN))) {
    throw CommandError("the city is covered; close the window on top first");
  }
  Remark("Selected: " + Caption(*building));
  SelectBuilding(building);
}

}  // namespace

void SelectBuilding(const BuildingRef& building) {
  Store<BuildingWork>().selected = building;
  Open<BuildOper>().Initialize(building);
}

void RefreshActionBar(const BuildingRef& building) {
  if (IsOpen(UI_WORKING) && Store<BuildingWork>().selected == building) {
    Get<BuildOper>().Initialize(building);
  }
}

void StartOperation(const BuildingRef& building, double seconds, Action onDone) {
  auto& operations = Store<BuildingWork>().operations;
  // `second` is false if the building already had an operation. Its action is then replaced, and
  // the old one never runs.
  const bool isNew = operations.insert_or_assign(building->BuildId, std::move(onDone)).second;
  building->IsOperate = true;
  building->MarkOverTimeCallBack.Start(seconds);
  // A replaced operation already has a watcher on this countdown, which serves the restarted one
  // too. If a research of 60 seconds gives way after 20 to one of 30, the countdown starts again
  // at 30 and one `FinishOperation` follows.
  if (isNew) {
    building->IsSeekHelp = true;
    Host().clock.WhenOver(building->MarkOverTimeCallBack,
                          [building] { FinishOperation(building); });
  }
  RefreshActionBar(building);
}

void FinishOperation(const BuildingRef& building) {
  // Takes the entry out of the map before its action runs. A second call finds nothing and
  // returns, and the action may itself start a new operation here, which then counts as new.
  const auto operation = Store<BuildingWork>().operations.extract(building->BuildId);
  if (!operation) return;
  building->IsOperate = false;
  building->MarkOverTimeCallBack.Shutdown();
  // Runs after the flag and the countdown are reset; the other way round, the reset would wipe out
  // an operation that the action had just started.
  operation.mapped()();
  RefreshActionBar(building);
  AnnounceStateChange();
}

BuildingRef SelectSampleBuilding(BUILDTYPE type) {
  BuildingRef building = FindBuilding(type);
  if (!building) {
    const auto& kinds = TableManager::TableBuilding().Datas();
    // Takes the first row of that type in the table, if the player owns no such building.
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [type](const BuildingRow& row) { return row.Type == type; });
    if (kind == kinds.end()) throw CommandError("the tables have no building for this screen");
    building = AddBuilding(kind->index);
  }
  SelectBuilding(building);
  return building;
}

void AddBuildings(Catalogue& catalogue) {
  catalogue.Event("select [BUILDING]", "tap a building in the city; without a number, list them",
                  OnSelect);
  catalogue.Event("deselect", "tap the ground, which closes the building's action bar",
                  [](const Arguments&) { GameUI::closeUI(UI_WORKING); });

  catalogue.Sample(UI_WORKING, [] { SelectSampleBuilding(BUILDTYPE::Factory); });
  catalogue.Sample(UI_UPGRADE, [] {
    const BuildingRef wall = SelectSampleBuilding(BUILDTYPE::Wall);
    Open<BuildUpgrade>().Initialize(wall->BuildId);
  });
  catalogue.Sample(UI_BUILDINFO, [] {
    const BuildingRef headquarters = SelectSampleBuilding(BUILDTYPE::MainCity);
    Open<BuildInfo>().Init(headquarters);
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::BuildUpgrade(int buildId) {
  SendSpending(Call(__func__, buildId), [=] { StartUpgrade(buildId); });
}

void GGameClientMessages::BuildSpeedUp(int buildId) {
  SendSpending(Call(__func__, buildId),
               [=] { SpeedUp(buildId, &BuildingInfo::UpgradeTimeCallBack, FinishUpgrade); });
}

void GGameClientMessages::FastFinished(int buildId) {
  SendSpending(Call(__func__, buildId),
               [=] { SpeedUp(buildId, &BuildingInfo::MarkOverTimeCallBack, FinishOperation); });
}

}  // namespace drossmere
