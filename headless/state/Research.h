#pragma once

#include <map>

#include "host/Fields.h"

namespace drossmere::headless {

/// The player's level of each tech, by its id. A tech that is not listed stands at level 0.
struct Techs {
  std::map<int, int> levels;
};
FIELDS(Techs, levels);

}  // namespace drossmere::headless
