#pragma once

#include <vector>

#include "host/Object.h"
#include "host/Values.h"

namespace drossmere::headless {

/// The units picked for the boss, as corps types and numbers. The list belongs to one opening of
/// the donation window and is gone once that closes.
struct BossDonations {
  Object opening;
  std::vector<Int2> units;
};

/// The units picked in the open donation window, which the list no longer holds after this.
std::vector<Int2> TakeBossDonations();

}  // namespace drossmere::headless
