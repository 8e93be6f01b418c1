#pragma once

#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// One boss of the legion's ladder, keyed from 1 in fighting order.
struct LegionBossRow {
  int index = 0;
  int ID = 0;  ///< Names the boss's shadow.
  std::string Name;
  std::string Image;
  std::string Model;
  int NewModel = 0;  ///< The model's variant.
  Int3 ModelScale{1, 1, 1};
  Int3 ModelPos{0, 0, 0};
  Int3 ModelColor{255, 255, 255};
  std::string ShadowModel;
  Int3 ShadowScale{1, 1, 1};
  Int3 ShadowPos{0, 0, 0};
  int AttackNeedSoldier = 0;  ///< The troop value that the fight needs.
  std::vector<Int2> DropOut;  ///< What beating it gives; the first item is the one shown.
};
FIELDS(LegionBossRow, index, ID, Name, Image, Model, NewModel, ModelScale, ModelPos, ModelColor,
       ShadowModel, ShadowScale, ShadowPos, AttackNeedSoldier, DropOut);

namespace TableManager {

inline constexpr auto& TableLegionBoss = Table<LegionBossRow>;

}  // namespace TableManager

}  // namespace drossmere
