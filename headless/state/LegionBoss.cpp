/*
 * Collects the units that the player picks for the legion boss. `AddDonateArray` adds to the list
 * and `TakeBossDonations` empties it, both by way of `OpenDonations`, which first drops picks made
 * in an earlier opening of the window.
 */
#include "headless/state/LegionBoss.h"

#include <utility>

#include "Config/ScreenKeys.h"
#include "headless/state/Loader.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionBoss.h"

namespace drossmere {

namespace headless {

void LoadLegionBoss(Loader& load) { load.Table<LegionBossRow>("TableLegionBoss"); }

/// The list of a window that has closed is empty.
static std::vector<Int2>& OpenDonations() {
  BossDonations& donations = Store<BossDonations>();
  const Object open = Host().windows.RootOf(UI_LEGIONBOSSDONATE);
  // The window's root tells one opening from another.
  if (donations.opening != open) donations = {open, {}};
  return donations.units;
}

std::vector<Int2> TakeBossDonations() { return std::exchange(OpenDonations(), {}); }

}  // namespace headless

using namespace headless;

void DataLegion::AddDonateArray(int corpsTableId, int count) const {
  std::vector<Int2>& units = OpenDonations();
  for (Int2& picked : units) {
    // One entry per type: 3 and then 2 of type 7 make a single {7, 5}.
    if (picked.field1 == corpsTableId) {
      picked.field2 += count;
      return;
    }
  }
  units.push_back({corpsTableId, count});
}

}  // namespace drossmere
