#pragma once

#include <string_view>

#include "host/Object.h"
#include "host/Text.h"

// What the PVP map, its windows and the matching screen share.

namespace drossmere {

/// The colour tags of the player's name and of anybody else's.
inline constexpr std::string_view kFriendlyTag = "[00ff00]";
inline constexpr std::string_view kHostileTag = "[ff0000]";

/// Offers more attacks for a token, unless today's purchases are used up.
void BuyAttacks();

/// Runs `attack` if one is left, after asking when it would end the player's shield. With none left
/// it offers more instead.
void AttemptAttack(Action attack);

/// The coins that the server takes for finding an opponent.
int MatchCost();

/// The feat that the player's next rank takes. At the top it is the feat that the top rank took.
Text NextRankFeat();

/// The share of the player's raids that were won, in whole percent; 100 before the first.
int WinRate();

}  // namespace drossmere
