/*
 * Answers the requests to raise corps levels, research techs, and buy, upgrade or send out planes,
 * and opens sample screens for the same areas. A paid request goes through `SendSpending` to a
 * function that makes its checks first, takes the whole cost through `PayAll`, and only then
 * changes the stores. Corps and tech work then runs as a timed operation on the building, and the
 * new level is written when that operation finishes; plane changes take effect at once and redraw
 * the air base. The samples take their ids from the tables and the building's level row, so they
 * throw a `CommandError` when nothing there fits.
 */
#include "headless/state/Research.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "Config/Globals.h"
#include "UI/Airbase/AirBase.h"
#include "UI/Airbase/AirBaseInfo.h"
#include "UI/Institute/CorpsAdvance.h"
#include "UI/Institute/CorpsStep.h"
#include "UI/Institute/Institute.h"
#include "UI/Institute/InstituteTips.h"
#include "UI/Tech/Tech.h"
#include "UI/Tech/TechResearch.h"
#include "UI/Tech/TechTips.h"
#include "headless/server/Buildings.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Planes.h"
#include "headless/state/Player.h"
#include "headless/state/Units.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/TechAttribute.h"

namespace drossmere {

namespace headless {
namespace {

// Corps and techs

/// The building, if it is free to begin a research. If not, the player is told.
BuildingRef IdleBuilding(int buildId) {
  // A missing building and a busy one get the same prompt, so a caller that receives null just
  // returns without a prompt of its own.
  BuildingRef building = BuildStore::GetBuildInfoById(buildId);
  if (building && !building->IsOperate && !building->IsUpgrading) return building;
  ShowPrompt(PromptType::BUILD_STATE_ERR);
  return nullptr;
}

/// Takes all of the costs, or none of them and offers what is missing.
bool PayAll(std::span<const Int2> costs) {
  // The whole list is checked before the first `Pay`. Checking and paying item by item could take
  // the coins and then stop at the rare item, with no research begun.
  if (!Util::CheckItem(costs)) return false;
  for (const Int2 cost : costs) Pay(cost);
  AnnounceStateChange();
  return true;
}

// Rows of one corps type follow each other in the table: the index is the base id plus the level.
// With base id 1000 at level 3, `now` is row 1003 and `next` is row 1004. The costs and the
// duration come from `now`, the name and the new level from `next`.
void RaiseCorps(int buildId, int baseId) {
  const BuildingRef institute = IdleBuilding(buildId);
  if (!institute) return;
  const CorpsRow* const now = CorpsAttribute::GetCorpsData(baseId);
  const CorpsRow* const next =
      now ? TableManager::TableCorps().GetElement(now->index + 1) : nullptr;
  if (!next) return ShowPrompt(PromptType::CORP_LEVEL_MAX);

  // Crystals that the player lacks are charged at their price.
  const ResearchNeeds needs = StepNeeds(*now);
  // With a step of 50 crystals and 30 held, 30 are taken here and the last entry of `costs`
  // charges the price of the other 20. Capping at the held count keeps the crystal line from
  // failing the check in `PayAll`.
  const int crystals = std::min(StepCrystals(*now), DataItem::GetItemCount(ITEM_ID::CRYSTAL_ID));
  const Int2 costs[]{{ITEM_ID::MONEY, needs.coins},
                     {ITEM_ID::RARE, needs.rare},
                     {ITEM_ID::CRYSTAL_ID, crystals},
                     Util::GetBuyNeedMoney(ITEM_ID::CRYSTAL_ID, StepCrystals(*now) - crystals)};
  if (!PayAll(costs)) return;

  // Set only after payment, so a refused request leaves the building's current work as it was.
  institute->CurrentOperateID = baseId;
  // The callback runs after this function has returned, so it captures the row pointers by value;
  // the table rows must outlive the operation.
  StartOperation(institute, StepSeconds(*now, *institute), [baseId, now, next] {
    Troop& troop = Store<Army>().troops[baseId];
    // The level is derived from the row, not counted up: row 1004 of base id 1000 gives level 4.
    // An advance step takes up a row as well, so `advanceLevels` is subtracted for the level that
    // the remark names: 4 with one advance reads as level 3.
    troop.level = next->index - baseId;
    if (IsAdvanceStep(*now)) ++troop.advanceLevels;
    Remark(Join("Finished: ", next->Name, ", level ", troop.level - troop.advanceLevels));
  });
}

// Follows the same order as `RaiseCorps`: idle building, rows, payment, then the timed work.
// Nothing has been taken when one of the early returns is reached.
void ResearchTech(int buildId, int techId) {
  const BuildingRef building = IdleBuilding(buildId);
  if (!building) return;
  const TechLevelRow* const now = TechAttribute::GetTechData(techId);
  const TechLevelRow* const next = TechAttribute::GetNextTechData(techId);
  // A tech id without a row and a tech at its last level both end here with the same prompt.
  if (!now || !next) return ShowPrompt(PromptType::TECH_IS_FULL);

  const ResearchNeeds needs = TechNeeds(*now);
  const Int2 costs[]{{ITEM_ID::MONEY, needs.coins}, {ITEM_ID::RARE, needs.rare}};
  if (!PayAll(costs)) return;

  building->CurrentOperateID = techId;
  StartOperation(building, TechSeconds(*now, *building), [techId, next] {
    // As with corps, the level is the row's index less the tech id, so row 2005 of tech 2000
    // stores level 5.
    const int level = Store<Techs>().levels[techId] = next->index - techId;
    Remark(Join("Finished: ", next->Name, ", level ", level));
  });
}

// Planes

void BuyPlane(int baseId) {
  const AirSupportRow* const row = AirSupportAttribute::GetDataByTableId(baseId);
  if (!row) return ShowPrompt(kUnknown);
  // A plane can be owned once; finding its info means it is in the hangar already, and the refusal
  // comes before any payment.
  if (AirSupportAttribute::GetInfoByTableId(baseId)) return ShowPrompt(kCannotNow);
  if (!PayAll({&row->Price, 1})) return;
  Store<Hangar>().planes.push_back(std::make_shared<AirSupportInfo>(AirSupportInfo{baseId}));
  Get<AirBase>().UpdateInfo();
}

void UpgradePlane(int baseId) {
  const AirSupportRef plane = AirSupportAttribute::GetInfoByTableId(baseId);
  const AirSupportRow* const row = AirSupportAttribute::GetDataByTableId(baseId);
  if (!plane || !row) return ShowPrompt(kUnknown);
  // An invalid need marks a plane that has no upgrade to buy. It has to be caught before `PayAll`,
  // which would otherwise be handed an invalid cost.
  if (TABLE::IsInvalid(row->UpgradeNeed)) return ShowPrompt(kCannotNow);
  if (!PayAll({&row->UpgradeNeed, 1})) return;
  ++plane->Level;
  Get<AirBase>().UpdateInfo();
  Get<AirBase>().AttackAnim();
}

void SendPlaneOut(int baseId, bool out) {
  const AirSupportRef plane = AirSupportAttribute::GetInfoByTableId(baseId);
  const bool hasRoom = AirSupportAttribute::GetOutFightingCount() < AirBase::kMaxOutFighting;
  // Calling a plane back needs no room, while sending one out needs the count to be below the
  // limit. At the limit the flag stays as it was and no prompt is shown.
  if (plane && (!out || hasRoom)) plane->IsOutFighting = out;
  // Runs even when nothing changed, so that the screen shows the state the store really holds.
  Get<AirBase>().UpdateInfo();
}

// Samples

/// Opens a building's list, as its action bar does.
template <class List>
BuildingRef ShowList(BUILDTYPE type) {
  BuildingRef building = SelectSampleBuilding(type);
  Open<List>().Instantiate(building);
  return building;
}

/// The first id that a building lists, among those that pass the test.
template <class Test>
int FirstListed(const BuildingInfo& building, std::vector<int> BuildingLevelRow::*list, Test test) {
  // `list` is a pointer to member, so the same search serves the corps and the tech lists of the
  // level row. A building without a level row and a list without a match both fall through to the
  // throw.
  if (const BuildingLevelRow* const level = building.DataBase()) {
    const auto found = std::ranges::find_if(level->*list, test);
    if (found != (level->*list).end()) return *found;
  }
  throw CommandError("the tables give the building nothing for this screen");
}

void ShowLevelUp() {
  const BuildingRef institute = ShowList<Institute>(BUILDTYPE::Institute);
  // Looks for a type whose present row is an ordinary step, since an advance step belongs to the
  // screen that `ShowAdvance` opens.
  const int baseId = FirstListed(*institute, &BuildingLevelRow::Corps, [](int id) {
    const CorpsRow* const row = CorpsAttribute::GetCorpsData(id);
    return row && !IsAdvanceStep(*row);
  });
  // The row can be dereferenced because the test above accepts only ids that have one.
  Open<InstituteTips>().Initialize(baseId, *CorpsAttribute::GetCorpsData(baseId),
                                   CorpsAttribute::GetCorpsLevel(baseId), institute);
}

/// The row of a type's next advance, from the player's level on; null when none lies ahead.
const CorpsRow* NextAdvance(int baseId) {
  // Starts at the present row, so a type that stands at its advance already gets that row back.
  // With base id 1000 at level 3 and the advance at row 1005, it visits 1003, 1004 and 1005.
  const CorpsRow* row = CorpsAttribute::GetCorpsData(baseId);
  while (row && !IsAdvanceStep(*row)) row = TableManager::TableCorps().GetElement(row->index + 1);
  return row;
}

/// Grants the levels that the type still lacks for its advance.
void ShowAdvance() {
  const BuildingRef institute = SelectSampleBuilding(BUILDTYPE::Institute);
  // `NextAdvance` serves as the test itself: a null row counts as false, so types with no advance
  // ahead are passed over, and the call on the next line cannot return null.
  const int baseId = FirstListed(*institute, &BuildingLevelRow::Corps, NextAdvance);
  // In the example of base id 1000 and advance row 1005, the level becomes 5. This must precede
  // opening the institute, so that its list is built from the raised level.
  Store<Army>().troops[baseId].level = NextAdvance(baseId)->index - baseId;
  Open<Institute>().Instantiate(institute);
  Open<CorpsAdvance>().Init(baseId, institute);
}

void ShowTechTips() {
  const BuildingRef building = ShowList<Tech>(BUILDTYPE::Tech);
  const int techId = FirstListed(*building, &BuildingLevelRow::Tech, TechAttribute::GetTechData);
  Open<TechTips>().Initialize(techId, *TechAttribute::GetTechData(techId),
                              TechAttribute::GetTechLevel(techId), building);
}

void ShowAirBase() {
  SelectSampleBuilding(BUILDTYPE::AirSupport);
  Open<AirBase>().UpdateInfo();
}

void ShowAirBaseInfo() {
  // Checked before anything opens, so a failing sample leaves the screens alone; `front` on an
  // empty table would be undefined.
  const auto& planes = TableManager::TableAirSupport().Datas();
  if (planes.empty()) throw CommandError("the tables have no plane");
  ShowAirBase();
  Open<AirBaseInfo>().Init(planes.front().index);
}

}  // namespace

void AddResearch(Catalogue& catalogue) {
  catalogue.Sample(UI_INSTITUTE, [] { ShowList<Institute>(BUILDTYPE::Institute); });
  catalogue.Sample(UI_INSTITUTE_ITMEINFO, ShowLevelUp);
  catalogue.Sample(UI_CORPSADVANCE, ShowAdvance);
  catalogue.Sample(UI_TECH, [] { ShowList<Tech>(BUILDTYPE::Tech); });
  catalogue.Sample(UI_TECH_TIPS, ShowTechTips);
  catalogue.Sample(UI_AIRBASE, ShowAirBase);
  catalogue.Sample(UI_AIRBASEINFO, ShowAirBaseInfo);
}

}  // namespace headless

using namespace headless;

// The kind is the call text with its arguments. A second tap for the same corps in the same
// building is refused while the first is under way; another corps in that building is a different
// kind and is judged by `IdleBuilding` when its answer runs.
void GGameClientMessages::CorpsUpgrade(int buildId, int baseId) {
  SendSpending(Call(__func__, buildId, baseId), [=] { RaiseCorps(buildId, baseId); });
}

void GGameClientMessages::MakeTech(int buildId, int techId) {
  SendSpending(Call(__func__, buildId, techId), [=] { ResearchTech(buildId, techId); });
}

void GGameClientMessages::BuyAirSupport(int baseId) {
  SendSpending(Call(__func__, baseId), [=] { BuyPlane(baseId); });
}

void GGameClientMessages::UpgradeAirSupport(int baseId) {
  SendSpending(Call(__func__, baseId), [=] { UpgradePlane(baseId); });
}

// Sent without the guard for spending: it costs nothing, and it passes the wanted state instead of
// a toggle, so a repeat sets the same value again.
void GGameClientMessages::OutFightingAirSupport(int baseId, bool out) {
  Send(Call(__func__, baseId, out), [=] { SendPlaneOut(baseId, out); });
}

}  // namespace drossmere
