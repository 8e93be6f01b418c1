#pragma once

#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/FightingManager.h"

namespace drossmere::headless {

/// What stands in for the server's knowledge of an enemy.
struct SampleEnemy {
  std::string name;  ///< Of an enemy who is given none.
  SoldierCounts garrison;
  /// A raided player's coins, for each of their levels.
  int storePerLevel = 0;
  int vaultPerLevel = 0;
  /// As many rounds of a sweep as the troops last.
  std::vector<SweepResultInfo::Round> sweep;
};
FIELDS(SampleEnemy, name, garrison, sweep, storePerLevel, vaultPerLevel);

/// How many of that unit the player may still put on the field.
int UnitsLeft(const DeployUnitInfo& unit);

Formation& SavedFormation(FormationSlot slot);

}  // namespace drossmere::headless
