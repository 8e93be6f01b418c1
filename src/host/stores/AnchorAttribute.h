#pragma once

#include <vector>

#include "host/stores/AnchorInfo.h"

namespace drossmere {

/// The player's battle reports, newest last.
struct AnchorAttribute {
  static AnchorAttribute& Instance();

  std::vector<AnchorRef> Anchors_Atk;  ///< The player's attacks.
  std::vector<AnchorRef> Anchors_Def;  ///< Attacks on the player's city.
};

}  // namespace drossmere
