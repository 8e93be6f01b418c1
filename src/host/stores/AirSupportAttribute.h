#pragma once

#include <memory>

#include "host/tables/Planes.h"

namespace drossmere {

/// A plane that the player owns.
struct AirSupportInfo {
  int TableId = 0;  ///< The base id.
  int Level = 1;
  bool IsOutFighting = false;  ///< It is taken into battles.
};

using AirSupportRef = std::shared_ptr<AirSupportInfo>;

/// The player's planes. A type is named by its base id.
namespace AirSupportAttribute {

/// Null until the plane is bought.
AirSupportRef GetInfoByTableId(int baseId);
/// The row of the owned level, else the base row; null when the table has none.
const AirSupportRow* GetDataByTableId(int baseId);
int GetOutFightingCount();
/// The level of the plane; 0 until it is bought.
int GetAirSupportLevel(int baseId);

}  // namespace AirSupportAttribute

}  // namespace drossmere
