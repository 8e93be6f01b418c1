#include "headless/Areas.h"

#include <cstddef>
#include <string_view>

namespace drossmere::headless {

void LoadNothing(Loader& /*loader*/) {}
void AddNothing(Catalogue& /*catalogue*/) {}

namespace {

#define DROSSMERE_ROW_(load, add) Area{load, add},
constexpr Area kAreas[] = {DROSSMERE_AREAS(DROSSMERE_ROW_)};
#undef DROSSMERE_ROW_

#define DROSSMERE_NAMES_(load, add) #load, #add,
constexpr std::string_view kNames[] = {DROSSMERE_AREAS(DROSSMERE_NAMES_)};
#undef DROSSMERE_NAMES_

/// Whether a function is listed twice, so that an area would load or add its entries twice.
constexpr bool HasRepeats(std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == "LoadNothing" || names[i] == "AddNothing") continue;
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (names[i] == names[j]) return true;
    }
  }
  return false;
}
static_assert(!HasRepeats(kNames), "an area is listed twice");

}  // namespace

std::span<const Area> Areas() { return kAreas; }

}  // namespace drossmere::headless
