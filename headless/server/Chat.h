#pragma once

#include <string>

#include "host/stores/ChatAttribute.h"

namespace drossmere::headless {

/// Posts the player's share of a replay to the world's chat: `kind` tells an attack of the
/// player's from a defence of the city.
void ShareReplay(int videoId, std::string opponent, ChatContext kind);

}  // namespace drossmere::headless
