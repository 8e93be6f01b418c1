#pragma once

#include <cstdint>

namespace drossmere::headless {

/// Adds recharged gold to the rebate while it runs, and shows the rebate window the new sum.
void CountInRebate(std::int64_t gold);

}  // namespace drossmere::headless
