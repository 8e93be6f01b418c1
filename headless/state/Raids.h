#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere::headless {

/// What the server knows of other players beyond the map.
struct Rivals {
  /// Those who are not on the map, in the order in which they get a turn.
  std::vector<PvpPlayerView> waiting;
  std::map<std::string, std::string> legions;  ///< By the name of the member.
};
FIELDS(Rivals, waiting, legions);

}  // namespace drossmere::headless
