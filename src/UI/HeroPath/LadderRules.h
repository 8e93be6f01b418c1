#pragma once

#include <cstdint>
#include <vector>

#include "host/Values.h"
#include "host/tables/HeroPath.h"
#include "host/tables/Units.h"

// What the hero ladder's screens share.

namespace drossmere {

/// The most stars that a battle gives.
inline constexpr int kLadderStars = 3;

/// The coins in the box at a step, for the player's level and that many stars.
std::int64_t BoxMoney(int step, int stars);

/// At most four of a box's drops: gold and diamonds first, equipment last.
std::vector<Int2> BoxItems(const HeroPathRow& box);

/// Whether the battle at a step has no closed box in front of it.
bool IsWayClear(int step);

/// Null when the table has no such level of the type.
const CorpsRow* FindCorpsAtLevel(int baseId, int level);

/// The background of the reset button and of a box's button.
Color LadderButtonColor(bool available);

}  // namespace drossmere
