/*
 * Loads the player's tasks and medals, measures task progress, and answers the questions that the
 * task rules ask of other stores. LoadTasks fills the stores and then runs RefreshTasks, which
 * passes each measurable task to TaskEngine and writes the result back into the shared task list.
 * InfoArray runs the same refresh before handing the list out. The lookups on buildings, items,
 * medals, chapters and planes only read their stores.
 */
#include "headless/state/Tasks.h"

#include <algorithm>
#include <variant>

#include "LOGIC/Task/TaskEngine.h"
#include "headless/state/City.h"
#include "headless/state/Items.h"
#include "headless/state/Loader.h"
#include "headless/state/Planes.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataHero.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, OwnedMedals::Medal& medal) {
  in("level", medal.level)("star", medal.star);
}

// The type is copied from the config row before RefreshTasks runs, because the refresh decides by
// Type whether and how to measure a task. A task whose row is missing keeps the type it was loaded
// with.
void LoadTasks(Loader& load) {
  load.Table<TaskRow>("TableTask");
  load.Table<TaskLinkRow>("TableTaskLink");
  load.Player<TaskList>("Tasks");
  load.Player<OwnedMedals>("Medals");
  for (const TaskInfoRef& task : Store<TaskList>().tasks) {
    if (const TaskRow* row = task->Data()) task->Type = row->Type;
  }
  RefreshTasks();
}

bool RefreshTasks() {
  int main = 0;
  int daily = 0;
  bool changed = false;
  for (const TaskInfoRef& task : Store<TaskList>().tasks) {
    const int type = static_cast<int>(task->Type);
    if (TaskEngine::IsRealNumber(type)) {
      const TaskEngine::Progress progress = TaskEngine::GetProgressNumber(*task);
      // A yes-or-no rule counts as 1 or 0, so the same comparison with ProgressMaxNumber serves
      // both kinds of progress.
      const int number = std::holds_alternative<bool>(progress) ? (std::get<bool>(progress) ? 1 : 0)
                                                                : std::get<int>(progress);
      const bool reached = number >= task->ProgressMaxNumber;
      // With a maximum of 5, a count that reaches 5 and then drops to 3 makes a roll-back task
      // incomplete again. Any other measured task stays complete, though its number still falls to
      // 3.
      const bool complete =
          TaskEngine::IsRollBackNumber(type) ? reached : task->IsComplete || reached;
      changed = changed || number != task->ProgressNumber || complete != task->IsComplete;
      task->ProgressNumber = number;
      task->IsComplete = complete;
    }
    // Only completed tasks count towards the badges. One without a link row counts as a main task.
    if (!task->IsComplete) continue;
    const TaskLinkRow* const link = task->LinkData();
    ++(link && link->LinkType == TASK_LINK_TYPE::EVERY_DAY ? daily : main);
  }
  ValueAttribute& values = ValueAttribute::Instance();
  values.TaskMainValue.Set(main);
  values.TaskDayValue.Set(daily);
  values.CityTaskValue.Set(main + daily);
  return changed;
}

}  // namespace headless

using namespace headless;

const TaskRow* TaskInfo::Data() const { return Store<ConfigTable<TaskRow>>().GetElement(TableId); }

const TaskLinkRow* TaskInfo::LinkData() const {
  return Store<ConfigTable<TaskLinkRow>>().GetElement(LinkId);
}

// The span views the stored vector itself, so it must not be kept across a change to the task
// list.
std::span<const TaskInfoRef> TaskAttribute::InfoArray() {
  RefreshTasks();
  return Store<TaskList>().tasks;
}

// What the task rules ask of the other stores.

int BuildStore::GetBuildNumber(int tableId, int level) {
  const auto& buildings = Store<City>().buildings;
  return static_cast<int>(
      std::count_if(buildings.begin(), buildings.end(), [=](const BuildingRef& building) {
        // Higher levels count too: for level 5, buildings at 3, 5 and 7 give 2.
        return building->TableId == tableId && building->Level >= level;
      }));
}

namespace {

/// Whether a building of that type is busy with that research.
bool IsResearching(BUILDTYPE type, int id) {
  const auto& buildings = Store<City>().buildings;
  return std::any_of(buildings.begin(), buildings.end(), [=](const BuildingRef& building) {
    const BuildingRow* const kind = building->DataBuilding();
    // CurrentOperateID is compared only while the building is operating, so an idle building never
    // matches.
    return kind && kind->Type == type && building->IsOperate && building->CurrentOperateID == id;
  });
}

}  // namespace

bool BuildStore::isTechUping(int techId) { return IsResearching(BUILDTYPE::Tech, techId); }

bool BuildStore::isCorpUping(int baseId) { return IsResearching(BUILDTYPE::Institute, baseId); }

int DataItem::GetItemCount(ITEMTYPE type, int quality, int part) {
  int count = 0;
  for (const ItemRef& item : Store<Inventory>().items) {
    const ItemRow* const row = item->Data();
    if (!row || row->Type != type || row->Quality != quality) continue;
    // An invalid part means that any part will do. Type and quality must match exactly.
    if (!TABLE::IsInvalidInt32(part) && static_cast<int>(row->ItemPart) != part) continue;
    count += item->Number;
  }
  return count;
}

int DataHero::GetMedalMaxLevel(int medalId) const {
  const auto& medals = Store<OwnedMedals>().medals;
  const auto found = medals.find(medalId);
  // 0 means not owned, as a listed medal starts at level 1 by default.
  return found == medals.end() ? 0 : found->second.level;
}

int DataHero::GetMedalMaxStar(int medalId) const {
  const auto& medals = Store<OwnedMedals>().medals;
  const auto found = medals.find(medalId);
  return found == medals.end() ? 0 : found->second.star;
}

bool DataPveMap::GetAwardState(int chapter, int tier) {
  return Util::getIntegerSomeBit(GetAwardTypeByIndex(chapter), tier) == 1;
}

int AirSupportAttribute::GetAirSupportLevel(int baseId) {
  const AirSupportRef plane = GetInfoByTableId(baseId);
  return plane ? plane->Level : 0;
}

}  // namespace drossmere
