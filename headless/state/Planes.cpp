/*
 * Loads the player's planes and finds their table rows. A plane is known by its type's base id,
 * and its level is added to that id to reach the row.
 */
#include "headless/state/Planes.h"

#include <algorithm>

#include "headless/state/Loader.h"

namespace drossmere {

namespace headless {

/// A type's row at a level has the key base id + level.
constexpr int kPlaneIdStep = 100;

static void Describe(Fields& in, Hangar& hangar) {
  in.Listed(hangar);
  // Lookups return the first plane with an id, so each type may be owned once.
  in.RequireUnique(hangar.planes, &AirSupportInfo::TableId);
}

void LoadPlanes(Loader& load) {
  load.Table<AirSupportRow>("TableAirSupport");
  load.Player<Hangar>("Hangar");
}

}  // namespace headless

using namespace headless;

// For example, 300 is a base id and 304 is that type's row at level 4.
bool Util::IsBaseID(int tableId) { return tableId % kPlaneIdStep == 0; }

AirSupportRef AirSupportAttribute::GetInfoByTableId(int baseId) {
  for (const AirSupportRef& plane : Store<Hangar>().planes) {
    if (plane->TableId == baseId) return plane;
  }
  return nullptr;
}

const AirSupportRow* AirSupportAttribute::GetDataByTableId(int baseId) {
  const AirSupportRef owned = GetInfoByTableId(baseId);
  // A type that isn't owned shows its base row.
  return TableManager::TableAirSupport().GetElement(baseId + (owned ? owned->Level : 0));
}

int AirSupportAttribute::GetOutFightingCount() {
  const auto& planes = Store<Hangar>().planes;
  return static_cast<int>(
      std::count_if(planes.begin(), planes.end(),
                    [](const AirSupportRef& plane) { return plane->IsOutFighting; }));
}

}  // namespace drossmere
