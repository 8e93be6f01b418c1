#pragma once

#include "headless/state/InOrder.h"
#include "host/Fields.h"

namespace drossmere::headless {

/// The player's troops of one corps type.
struct Troop {
  int level = 1;  ///< With the levels gained by advancing.
  int advanceLevels = 0;
  int owned = 0;
  int making = 0;
};
FIELDS(Troop, level, advanceLevels, owned);

/// The player's troops by base id, in the order of the data. A type that is not listed stands at
/// level 1, with no units.
struct Army {
  InOrder<int, Troop> troops;
};
FIELDS(Army, troops);

}  // namespace drossmere::headless
