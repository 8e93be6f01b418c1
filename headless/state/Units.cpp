/*
 * Declares how troop, hero and corps data is read, and answers the game's questions about the
 * player's army. The troop queries go through TroopOf or walk the Army store directly. Unit rows
 * are found by adding a troop's level to its base id, so the level rules enforced while loading
 * also protect those lookups.
 */
#include "headless/state/Units.h"

#include "headless/state/Loader.h"
#include "headless/state/Medals.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataHero.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, CorpsRow& row) {
  // The cast picks the field list of the shared UnitRow part; the row's own fields follow
  // separately.
  in.Listed(static_cast<UnitRow&>(row));
  in.Listed(row);
}

static void Describe(Fields& in, HeroRow& row) {
  in.Listed(static_cast<UnitRow&>(row));
  in.Listed(row);
}

/// A troop's level adds to its type's base id, and stays well below the next type's.
constexpr int kTopTroopLevel = 999;

// The level is bounded because it is added to the base id: too large a level would reach another
// type's rows.
static void Describe(Fields& in, Troop& troop) {
  in.Listed(troop);
  in.RequireWithin("level", 1, kTopTroopLevel);
  in.RequireWithin("advanceLevels", 0, kTopTroopLevel);
}

static void Describe(Fields& in, PlayerHeroInfo& hero) {
  in.Listed(hero);
  DescribeMedals(in, hero);
}

static void Describe(Fields& in, DataHero& heroes) {
  in.Listed(heroes);
  // TableId acts as the key of a hero, so no two entries may share it.
  in.RequireUnique(heroes.Heros, &PlayerHeroInfo::TableId);
}

void LoadUnits(Loader& load) {
  load.Table<CorpsRow>("TableCorps");
  load.Table<HeroRow>("TableHero");
  load.Player<Army>("Army");
  load.Player<DataHero>("DataHero");
}

// Returns a copy, and a default troop for an unlisted type, so callers need no check: its level is
// 1 and its counts are 0.
static Troop TroopOf(int baseId) {
  const auto& troops = Store<Army>().troops;
  const auto found = troops.find(baseId);
  return found == troops.end() ? Troop{} : found->second;
}

}  // namespace headless

using namespace headless;

int TableManager::GetCorpsAdvanceLV(int baseId) { return TroopOf(baseId).advanceLevels; }

// Each attack beats the armour that has its number.
ARMOR_TYPE TableManager::GetRestrainByAtkType(ATTACK_TYPE type) {
  return static_cast<ARMOR_TYPE>(type);
}

// The reverse of GetRestrainByAtkType. Both casts rely on the two enums keeping matching numbers.
ATTACK_TYPE TableManager::GetPassiveRestrainByDefType(ARMOR_TYPE type) {
  return static_cast<ATTACK_TYPE>(type);
}

std::string TableManager::GetAtkTypeIcon(ATTACK_TYPE type) {
  return Join("attack_", static_cast<int>(type));
}

std::string TableManager::GetDefTypeIcon(ARMOR_TYPE type) {
  return Join("armour_", static_cast<int>(type));
}

int CorpsAttribute::GetCorpsLevel(int baseId) { return TroopOf(baseId).level; }

const CorpsRow* CorpsAttribute::GetCorpsData(int baseId) {
  // Base id 1000 at level 3 reads row 1003. An unlisted type is at level 1 and reads row 1001.
  return TableManager::TableCorps().GetElement(baseId + GetCorpsLevel(baseId));
}

int CorpsAttribute::GetLevelByTableId(int baseId) { return GetCorpsLevel(baseId); }

const CorpsRow* CorpsAttribute::GetBaseData(int baseId) {
  return TableManager::TableCorps().GetElement(baseId);
}

std::vector<PlayerCorpsInfo> CorpsAttribute::InfoArray() {
  std::vector<PlayerCorpsInfo> owned;
  for (const auto& [baseId, troop] : Store<Army>().troops) {
    // A type with no units left is still listed; one without a row for its level is dropped.
    if (const CorpsRow* row = GetCorpsData(baseId)) owned.push_back({baseId, troop.owned, row});
  }
  return owned;
}

int CorpsAttribute::GetCorpsNumber(int baseId) { return TroopOf(baseId).owned; }

int CorpsAttribute::GetCreatingCorpsNumber(int baseId) { return TroopOf(baseId).making; }

int CorpsAttribute::GetCorpsAndMakingCount(int baseId) {
  return GetCorpsNumber(baseId) + GetCreatingCorpsNumber(baseId);
}

int CorpsAttribute::GetAllPopulation() {
  int population = 0;
  for (const auto& [baseId, troop] : Store<Army>().troops) {
    if (const CorpsRow* row = GetCorpsData(baseId)) {
      // Units still being made already take up population: 10 owned and 5 in the making at 2 each
      // count as 30.
      population += row->Population * (troop.owned + troop.making);
    }
  }
  return population;
}

}  // namespace drossmere
