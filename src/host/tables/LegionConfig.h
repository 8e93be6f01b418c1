#pragma once

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// Settings of the legions; row 1 holds them.
struct LegionConfigRow {
  int index = 0;
  Int2 money;        ///< What founding a legion costs: currency and amount.
  int freshNum = 0;  ///< The refresh tickets that a refresh of the legion shop costs.
  Int3 luckVal;      ///< The refresh counts that light the shop's first, second and third star.
};
FIELDS(LegionConfigRow, index, money, freshNum, luckVal);

namespace TableManager {

inline constexpr auto& TablelegionConfig = Table<LegionConfigRow>;

}  // namespace TableManager

}  // namespace drossmere
