#pragma once

#include "host/Object.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

/// Fills the hub's panel with the owner of the city shown. Only a visited player's flag is seen.
void ShowPlayerPanel(Object hub, const PlayerProfile& player, bool showFlag);

}  // namespace drossmere
