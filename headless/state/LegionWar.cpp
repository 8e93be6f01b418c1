/*
 * Loads the legion war's tables and samples and answers what is known of the two camps, the
 * player's own and the target's. Questions about a post take two steps: GetBuildInfo picks the
 * camp and finds the building, then FindPost finds who holds the post. Both steps give null for
 * what they don't find, so a missing building and an empty post look alike to the callers.
 */
#include "headless/state/LegionWar.h"

#include <algorithm>

#include "headless/state/Loader.h"
#include "host/Util.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace headless {
namespace {

/// The tint of a destroyed building, or of one that may not be attacked yet.
constexpr Color kOutOfReach{0.45, 0.45, 0.45};

// Accepts a null building, so a failed building lookup can be passed straight in.
const WarPostInfo* FindPost(const WarBuildInfo* building, int post) {
  if (!building) return nullptr;
  const auto found = std::find_if(building->Players.begin(), building->Players.end(),
                                  [post](const WarPostInfo& taken) { return taken.posId == post; });
  return found == building->Players.end() ? nullptr : &*found;
}

}  // namespace

static void Describe(Fields& in, WarBuildInfo& building) {
  in.Listed(building);
  // FindPost stops at the first match, so a second entry for the same post would never be seen.
  in.RequireUnique(building.Players, &WarPostInfo::posId);
}

static void Describe(Fields& in, WarCampInfo& camp) {
  in.Listed(camp);
  // For the same reason as the posts: GetBuildInfo returns the first building with the id.
  in.RequireUnique(camp.WarBuildList, &WarBuildInfo::TableId);
}

void LoadLegionWar(Loader& load) {
  load.Table<LegionCityRow>("TableLegionCity");
  load.Table<LegionCityLevelRow>("TableLegionCityLevel");
  load.File<WarSamples>("samples/LegionWar.json");
  load.Player<LegionWarAttribute>("LegionWarAttribute");
}

}  // namespace headless

using namespace headless;

const LegionCityRow* WarBuildInfo::Data() const {
  return TableManager::TableLegionCity().GetElement(TableId);
}
const LegionCityLevelRow* WarBuildInfo::DataBase() const {
  return TableManager::TableLegionCityLevel().GetElement(LegionCityLevelId(TableId, Level));
}
// Null when the table has no row one level up, so callers must check it before showing an upgrade.
const LegionCityLevelRow* WarBuildInfo::NextDataBase() const {
  return TableManager::TableLegionCityLevel().GetElement(LegionCityLevelId(TableId, Level + 1));
}

bool LegionWarAttribute::IsFighting(int state) { return state == kCandidateAtWar; }
bool LegionWarAttribute::IsFightingReset(int state) { return state == kCandidateResting; }

void LegionWarAttribute::InitLableAndDeclareTime(int legionId, Label label) const {
  const auto found = DeclareTimes.find(legionId);
  // A legion without a declare time leaves the label untouched.
  if (found != DeclareTimes.end()) Util::SetCountDown(label, found->second);
}

void LegionWarAttribute::SetBuildColor(Object model) { model.SetColor(kOutOfReach); }
void LegionWarAttribute::ResetBuildColor(Object model) { model.SetColor(kWhite); }

// The pointer leads into the camp's own list, so it must not be kept across a change of that list.
const WarBuildInfo* LegionWarAttribute::GetBuildInfo(bool self, int tableId) const {
  const auto& buildings = (self ? SelfInfo : TargetInfo).WarBuildList;
  const auto found =
      std::find_if(buildings.begin(), buildings.end(),
                   [tableId](const WarBuildInfo& building) { return building.TableId == tableId; });
  return found == buildings.end() ? nullptr : &*found;
}

const WarBuildInfo* LegionWarAttribute::GetSelfBuildInfoByTableId(int tableId) const {
  return GetBuildInfo(true, tableId);
}
const WarBuildInfo* LegionWarAttribute::GetTargetBuildInfoByTableId(int tableId) const {
  return GetBuildInfo(false, tableId);
}

// True when nobody holds the post, which includes a building that the camp lacks.
bool LegionWarAttribute::IsDeployment(bool self, int tableId, int post) const {
  return FindPost(GetBuildInfo(self, tableId), post) == nullptr;
}

// Looks through each post of the own camp for the player's id; the target camp plays no part.
bool LegionWarAttribute::IsFormation() const {
  const std::int64_t player = PlayerInfo::Instance().PlayerId;
  return std::any_of(SelfInfo.WarBuildList.begin(), SelfInfo.WarBuildList.end(),
                     [player](const WarBuildInfo& building) {
                       return std::any_of(
                           building.Players.begin(), building.Players.end(),
                           [player](const WarPostInfo& post) { return post.playerId == player; });
                     });
}

// Asks about the target camp; an empty post counts as not dead.
bool LegionWarAttribute::IsDie(int tableId, int post) const {
  const WarPostInfo* const defender = FindPost(GetTargetBuildInfoByTableId(tableId), post);
  return defender && defender->isDie;
}

const TimeCallBack* LegionWarAttribute::GetTimeCallBack(int tableId, int post, bool self) const {
  const WarPostInfo* const defender = FindPost(GetBuildInfo(self, tableId), post);
  // A countdown is handed out just while a dead defender is still waiting to return; once it is
  // over the result is null, even if isDie is still set.
  return defender && defender->isDie && !defender->ReturnCD.IsOver() ? &defender->ReturnCD
                                                                     : nullptr;
}

}  // namespace drossmere
