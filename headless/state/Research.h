#pragma once

#include <map>

namespace drossmere::headless {

/// The player's level of each tech, by its id. A tech that is not listed stands at level 0.
struct Techs {
  std::map<int, int> levels;
};

}  // namespace drossmere::headless
