#pragma once

#include <string>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// One level of a legion tech; the next level's row has the next `index`.
struct LegionTechRow {
  int index = 0;
  std::string Name;
  std::string Image;
  std::string Text;                      ///< The description.
  int UpgradeNeedMoney = kInvalidInt32;  ///< Legion funds for the research of the next level.
  int UpgradeNeedTime = 0;               ///< Seconds.
  Int3 buffs;  ///< The kind (1: the member cap) and, third, the amount; may be unset.
  int PassiveBuff = kInvalidInt32;  ///< Else the effect, as a passive buff's id.
  int TechId = kInvalidInt32;       ///< The host's id of the tech that the row is a level of.
};
FIELDS(LegionTechRow, index, TechId, Name, Image, Text, UpgradeNeedMoney, UpgradeNeedTime, buffs,
       PassiveBuff);

/// An effect that techs give.
struct PassiveBuffRow {
  int index = 0;
  Int3 buffs;  ///< The third number is the effect in hundredths of a percent.
};
FIELDS(PassiveBuffRow, index, buffs);

namespace TableManager {

inline constexpr auto& TableLegionTech = Table<LegionTechRow>;
inline constexpr auto& TablePassiveBuff = Table<PassiveBuffRow>;

}  // namespace TableManager

}  // namespace drossmere
