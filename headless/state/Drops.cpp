/*
 * Loads the rows of the drop table through the shared loader.
 */
#include "host/tables/Drops.h"

#include "headless/state/Loader.h"

namespace drossmere {

namespace headless {

void LoadDrops(Loader& load) { load.Table<DropOutRow>("TableDropOut"); }

}  // namespace headless

}  // namespace drossmere
