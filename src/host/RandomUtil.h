#pragma once

namespace drossmere::RandomUtil {

/// A whole number from `min` to `max`, both included.
int RangeRandom(int min, int max);

}  // namespace drossmere::RandomUtil
