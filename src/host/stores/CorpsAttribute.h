#pragma once

#include <vector>

#include "host/tables/Units.h"

namespace drossmere {

/// The units that the player owns of a corps type.
struct PlayerCorpsInfo {
  int TableId = 0;  ///< The base id.
  int Count = 0;
  const CorpsRow* Data = nullptr;  ///< The row of the type's level; never null in `InfoArray`.
};

}  // namespace drossmere

/// The player's troops. A corps type is named by its base id.
namespace drossmere::CorpsAttribute {

/// Every corps type of the player whose level has a row, in the order of the base ids.
std::vector<PlayerCorpsInfo> InfoArray();
/// The type's level, with the levels gained by advancing.
int GetCorpsLevel(int baseId);
/// The row of that level; null when the table has none.
const CorpsRow* GetCorpsData(int baseId);
/// The level that the type's next advance starts from.
int GetLevelByTableId(int baseId);
/// The row of the base id itself; null when the table has none.
const CorpsRow* GetBaseData(int baseId);
/// The units owned.
int GetCorpsNumber(int baseId);
/// The units in production.
int GetCreatingCorpsNumber(int baseId);
/// Both together.
int GetCorpsAndMakingCount(int baseId);
/// The population that all troops take, those in production too.
int GetAllPopulation();

}  // namespace drossmere::CorpsAttribute
