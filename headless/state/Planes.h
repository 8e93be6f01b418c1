#pragma once

#include <vector>

#include "host/stores/AirSupportAttribute.h"

namespace drossmere::headless {

struct Hangar {
  std::vector<AirSupportRef> planes;
};

}  // namespace drossmere::headless
