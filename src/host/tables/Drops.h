#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// What a stage, a bounty or a box can give.
struct DropOutRow {
  int index = 0;
  std::vector<Int2> Arrays;  ///< Items and amounts, up to the first unset entry.
};
FIELDS(DropOutRow, index, Arrays);

namespace TableManager {

inline constexpr auto& TableDropOut = Table<DropOutRow>;

}  // namespace TableManager

}  // namespace drossmere
