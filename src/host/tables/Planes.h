#pragma once

#include <string>

#include "Enum/ATTACK_TYPE.h"
#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// One level of a plane type. The type's base row is the plane before it is bought.
struct AirSupportRow {
  int index = 0;
  std::string Name;
  std::string Describe;
  std::string Image;
  std::string Icon;
  int Level = 0;        ///< The player level at which the type can be bought.
  double CoolDown = 0;  ///< In seconds.
  Int2 Price;
  Int2 UpgradeNeed;  ///< Unset at the top level.
  Int2 Range{1, 1};  ///< Width and height of the area hit.
  ATTACK_TYPE AttackType = ATTACK_TYPE::IMPALE;
  int Attack = 0;  ///< For `CUT_ATTACK`, hundredths of a percent.
};
FIELDS(AirSupportRow, index, Name, Describe, Image, Icon, Level, CoolDown, Price, UpgradeNeed,
       Range, AttackType, Attack);

namespace TableManager {

inline constexpr auto& TableAirSupport = Table<AirSupportRow>;

}  // namespace TableManager

namespace Util {

/// Whether a key of `TableAirSupport` is that of a type's base row.
bool IsBaseID(int tableId);

}  // namespace Util

}  // namespace drossmere
