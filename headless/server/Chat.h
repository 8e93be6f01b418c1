#pragma once

#include <string>

#include "host/stores/ChatAttribute.h"

namespace drossmere::headless {

/// Posts the player's share of a replay to the world's chat: `kind` tells an attack of the
/// player's from a defence of the city.
void ShareReplay(int videoId, std::string opponent, ChatContext kind);

/// Posts the player's recruitment notice for their legion to the world's chat.
void PostRecruitmentNotice(std::string text);

}  // namespace drossmere::headless
