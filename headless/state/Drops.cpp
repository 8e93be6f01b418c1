#include "host/tables/Drops.h"

#include "headless/state/Loader.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, DropOutRow& row) { in("index", row.index)("Arrays", row.Arrays); }

void LoadDrops(Loader& load) { load.Table<DropOutRow>("TableDropOut"); }

}  // namespace headless

const ConfigTable<DropOutRow>& TableManager::TableDropOut() {
  return headless::Store<ConfigTable<DropOutRow>>();
}

}  // namespace drossmere
