#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// How medals grow, for the medal screens and for whoever charges a feed.

namespace drossmere {

/// The experience that takes a medal from `level` to the next one; none at the top, which is a
/// level whose cell is unset or whose next level has no row.
std::optional<int> NeedExp(int medalId, int level);

struct Projection {
  int level = 0;
  std::int64_t exp = 0;  ///< Within `level`; beyond the top it is kept but not shown.
};

/// Where `exp` more experience, added at `level` with `expInLevel` already in it, takes a medal.
Projection CalculateExp(int medalId, int level, std::int64_t expInLevel, std::int64_t exp);

/// The experience that the units named by their `ItemId` feed a medal, a unit for each entry. A
/// stack that is gone gives nothing.
std::int64_t FeedExp(std::span<const int> itemIds);

/// A growth figure, with one decimal.
std::string GrowthText(double growing);

}  // namespace drossmere
