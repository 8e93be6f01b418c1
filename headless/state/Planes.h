/*
 * Holds the player's planes as one list, read from a data file.
 */
#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/stores/AirSupportAttribute.h"

namespace drossmere::headless {

struct Hangar {
  std::vector<AirSupportRef> planes;
};
FIELDS(Hangar, planes);

}  // namespace drossmere::headless
