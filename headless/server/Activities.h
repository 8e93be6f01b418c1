#pragma once

#include <cstdint>

namespace drossmere::headless {

/// Adds recharged gold to the rebate while it runs, and shows the rebate window the new sum.
void CountInRebate(std::int64_t gold);

/// Puts prizes on the wheel that the battle result opens, if a win of that stage brings it.
void OfferPveWheel(int stage);

}  // namespace drossmere::headless
