#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/stores/ActivityAttribute.h"

namespace drossmere::headless {

/// What the server decides for the prize wheels, in the order it decides it.
struct Wheels {
  /// The stages whose win brings the wheel, and the prizes put on it.
  std::vector<int> pveStages;
  std::vector<ActivityInfo::Entry> pvePrizes;
  /// The slots, from 1, that the server picks on the wheels, in turn.
  std::vector<int> pveStops;
  std::vector<int> drawStops;
  /// The lucky wheel's turns left today: slot and amount.
  std::vector<Int2> luckyTurns;
  /// The turns that each new day brings: those of the first day.
  std::vector<Int2> luckyTurnsOfADay;
  double luckyWaitSeconds = 0;  ///< Between two turns of the lucky wheel.
  int pveTurns = 0;
  int drawTurns = 0;
};
FIELDS(Wheels, pveStages, pvePrizes, pveStops, drawStops, luckyTurns, luckyWaitSeconds);

}  // namespace drossmere::headless
