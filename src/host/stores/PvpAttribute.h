#pragma once

#include <string>

namespace drossmere {

/// The opponent that random matching has found.
struct PvpTargetInfo {
  std::string player_name;
  int player_level = 0;
  int player_feat = 0;
};

/// Raids on other players.
struct PvpAttribute {
  static PvpAttribute& Instance();

  /// What the player's refineries add to the city's earnings, per 10000.
  int GetExtraValue() const;
};

}  // namespace drossmere
