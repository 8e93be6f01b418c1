#include "host/tables/Drops.h"

#include "headless/state/Loader.h"

namespace drossmere {

namespace headless {

void LoadDrops(Loader& load) { load.Table<DropOutRow>("TableDropOut"); }

}  // namespace headless

const ConfigTable<DropOutRow>& TableManager::TableDropOut() {
  return headless::Store<ConfigTable<DropOutRow>>();
}

}  // namespace drossmere
