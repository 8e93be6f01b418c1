#pragma once

#include <span>
#include <vector>

#include "host/Values.h"

namespace drossmere {

/// A list of drops, split the way that reward lists order them. Each part keeps the list's order.
struct SortedDrops {
  std::vector<Int2> currencies;  ///< The first drop of gold, then the first of diamonds.
  std::vector<Int2> plain;
  std::vector<Int2> equipment;  ///< Pieces and their debris.
};

/// Reads up to the first unset entry. An item without a row is left out.
SortedDrops SortDrops(std::span<const Int2> drops);

}  // namespace drossmere
