#pragma once

#include <string>

#include "host/Fields.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// What a level of a legion brings, keyed by the level.
struct LegionLevelRow {
  int index = 0;
  int Level = 0;
  int People = 0;             ///< The member cap.
  std::string SpecialEffect;  ///< The wording of what the level brings.
};
FIELDS(LegionLevelRow, index, Level, People, SpecialEffect);

namespace TableManager {

/// Keyed by the level; its `Count()` is the top level.
const ConfigTable<LegionLevelRow>& Tablelegion();

}  // namespace TableManager

}  // namespace drossmere
