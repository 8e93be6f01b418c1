#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/stores/AnchorInfo.h"

namespace drossmere {

/// The player's battle reports, newest last.
struct AnchorAttribute : HostStore<AnchorAttribute> {
  std::vector<AnchorRef> Anchors_Atk;  ///< The player's attacks.
  std::vector<AnchorRef> Anchors_Def;  ///< Attacks on the player's city.
};
FIELDS(AnchorAttribute, Anchors_Atk, Anchors_Def);

}  // namespace drossmere
