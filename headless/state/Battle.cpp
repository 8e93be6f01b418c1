/*
 * Loads the sample enemy and the player's preset formations, and answers questions about units on
 * the battlefield. What is left to deploy is not stored: UnitsLeft works it out from what the
 * player owns and what stands on the left side, and FightingManager and the corps texts build on
 * that. Casualties and population are likewise counted afresh from the creature list at each call.
 * Formations live in DataPveMap, and SavedFormation gives direct access to them.
 */
#include "headless/state/Battle.h"

#include <algorithm>

#include "headless/state/Loader.h"
#include "headless/state/Units.h"
#include "host/VideoManager.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataPveMap.h"

namespace drossmere {

namespace headless {

// The shape of the player's Presets file, from which LoadBattle copies both formations into
// DataPveMap.
struct Presets {
  Formation formation1;
  Formation formation2;
};

static void Describe(Fields& in, Presets& presets) {
  in("formation1", presets.formation1)("formation2", presets.formation2);
}

static void Describe(Fields& in, SweepResultInfo::Item& item) {
  in("itemId", item.itemId)("count", item.count);
}

static void Describe(Fields& in, SweepResultInfo::Loss& loss) {
  in("corpsId", loss.corpsId)("count", loss.count);
}

static void Describe(Fields& in, SweepResultInfo::Round& round) {
  in("win", round.win)("item", round.item)("corps", round.corps);
}

void LoadBattle(Loader& load) {
  load.File<SampleEnemy>("samples/Enemy.json");
  load.Player<Presets>("Presets");
  // The file must have been loaded by now, since these lines copy from its store. Later changes to
  // a formation are made to the DataPveMap copy and not to Presets.
  SavedFormation(FormationSlot::Preset1) = Store<Presets>().formation1;
  SavedFormation(FormationSlot::Preset2) = Store<Presets>().formation2;
}

int UnitsLeft(const DeployUnitInfo& unit) {
  const auto& field = FightingManager::Instance().LeftCorps.Creatures;
  // A unit is known by its id and kind; its picture says nothing more.
  const auto deployed =
      static_cast<int>(std::ranges::count_if(field, [&unit](const CreatureInfo& on) {
        // IsDead is not looked at, so a fallen unit still counts as deployed and cannot be placed
        // again.
        return on.Unit.TableId == unit.TableId && on.Unit.IsHero == unit.IsHero &&
               on.Unit.IsInvite == unit.IsInvite;
      }));
  // A hero exists once, so one on the field leaves 0. With 5 of a corps owned and 2 deployed, 3
  // are left.
  return (unit.IsHero ? 1 : CorpsAttribute::GetCorpsNumber(unit.TableId)) - deployed;
}

// Returns the stored formation itself, so assigning to the result saves it. Any slot other than
// Defence and Preset1 leads to formation2.
Formation& SavedFormation(FormationSlot slot) {
  DataPveMap& saved = DataPveMap::Instance();
  if (slot == FormationSlot::Defence) return saved.formationDefense;
  return slot == FormationSlot::Preset1 ? saved.formation1 : saved.formation2;
}

/// Heroes take up none.
static int PopulationOf(const CreatureInfo& creature) {
  // Heroes must be ruled out before the lookup, because their ids belong to the hero table and
  // could match an unrelated corps.
  if (creature.Unit.IsHero) return 0;
  const CorpsRow* const corps = CorpsAttribute::GetCorpsData(creature.Unit.TableId);
  return corps ? corps->Population : 0;
}

/// The names of the player's corps types that pass the test, as in "Riflemen, Tanks".
template <class Test>
static std::string NameCorps(Test test) {
  std::string names;
  for (const auto& [baseId, troop] : Store<Army>().troops) {
    const CorpsRow* const corps = CorpsAttribute::GetCorpsData(baseId);
    // A troop without a corps row is skipped, and the test is not run for it.
    if (corps && test(baseId)) names += Join(names.empty() ? "" : ", ", corps->Name);
  }
  return names;
}

}  // namespace headless

using namespace headless;

void BattleSideInfo::RemoveAllCreature() { Creatures.clear(); }

SoldierCounts BattleSideInfo::GetDieSoliders() const {
  SoldierCounts dead;
  for (const CreatureInfo& creature : Creatures) {
    // The counts are keyed by table id alone, so a hero let in here could be added to a corps with
    // the same number. Three dead of corps 101 give the entry 101 with 3.
    if (creature.IsDead && !creature.Unit.IsHero) ++dead[creature.Unit.TableId];
  }
  return dead;
}

int BattleSideInfo::GetDiePopulation() const {
  int population = 0;
  for (const CreatureInfo& creature : Creatures) {
    if (creature.IsDead) population += PopulationOf(creature);
  }
  return population;
}

// Counts the living and the dead alike, so the total does not shrink as GetDiePopulation grows.
int BattleSideInfo::GetTotalPopulation() const {
  int population = 0;
  for (const CreatureInfo& creature : Creatures) population += PopulationOf(creature);
  return population;
}

// Gives 0 for a corps that CorpsInfo does not list, even if the player owns some. Otherwise the
// listed entry's own flags go to UnitsLeft, which matches on them.
int FightingManager::GetCorpsNumber(int corpsId) const {
  const auto corps = std::ranges::find(CorpsInfo, corpsId, &DeployUnitInfo::TableId);
  return corps == CorpsInfo.end() ? 0 : UnitsLeft(*corps);
}

const CorpsRow* FightingManager::GetCorpsData(int corpsId) const {
  return CorpsAttribute::GetCorpsData(corpsId);
}

// One unit on the left side is enough; the other side is not consulted.
bool FightingManager::CanStartFighting() const { return !LeftCorps.Creatures.empty(); }

void FightingManager::SetAutoFireAirSupport(bool on) { AutoFireAirSupport = on; }

int UpdateComponentManager::GetSpeed() { return Host().clock.gameSpeed; }
void UpdateComponentManager::SetSpeed(int speed) { Host().clock.gameSpeed = speed; }

std::string Util::CheckMarkCorps() {
  return NameCorps([](int id) { return CorpsAttribute::GetCreatingCorpsNumber(id) > 0; });
}

// Names the corps that can still be deployed, so the result depends on CorpsInfo being filled. It
// is empty when none is left.
std::string Util::CheckFightingCorps() {
  return NameCorps([](int id) { return FightingManager::Instance().GetCorpsNumber(id) > 0; });
}

bool Util::GetFormationDataIsHero(const FormationSlotInfo& unit) { return unit.isHero; }

// The type asked for selects the table: the same tableId is looked up among corps here and among
// heroes in the other specialization. Callers need GetFormationDataIsHero to know which of the two
// applies.
template <>
const CorpsRow* Util::GetFormationData(const FormationSlotInfo& unit) {
  return CorpsAttribute::GetCorpsData(unit.tableId);
}

template <>
const HeroRow* Util::GetFormationData(const FormationSlotInfo& unit) {
  return TableManager::TableHero().GetElement(unit.tableId);
}

}  // namespace drossmere
