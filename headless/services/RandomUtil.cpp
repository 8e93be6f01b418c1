#include "host/RandomUtil.h"

#include <cstdint>
#include <random>

#include "headless/Client.h"

namespace drossmere {

// Every run draws the same numbers: the engine keeps its default seed, and the standard
// distributions, whose results differ between libraries, are not used.
int RandomUtil::RangeRandom(int min, int max) {
  if (max <= min) return min;
  const auto drawn = static_cast<std::int64_t>(headless::Store<std::mt19937>()());
  return static_cast<int>(min + drawn % (std::int64_t{max} - min + 1));
}

}  // namespace drossmere
