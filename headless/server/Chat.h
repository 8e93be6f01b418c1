#pragma once

#include <string>

namespace drossmere::headless {

/// Posts the player's share of a replay to the world's chat.
void ShareReplay(int videoId, std::string opponent);

}  // namespace drossmere::headless
