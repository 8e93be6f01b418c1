#pragma once

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// Settings of the legions; row 1 holds them.
struct LegionConfigRow {
  int index = 0;
  Int2 money;  ///< What founding a legion costs: currency and amount.
};
FIELDS(LegionConfigRow, index, money);

namespace TableManager {

const ConfigTable<LegionConfigRow>& TablelegionConfig();

}  // namespace TableManager

}  // namespace drossmere
