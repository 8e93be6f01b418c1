#pragma once

#include <string>

#include "host/Widgets.h"
#include "host/tables/Units.h"

// How screens show what kind of attack and armour a corps or hero has.

namespace drossmere {

/// The localised names of the kinds: "AtkType_" or "ArmorType_" followed by the kind's number.
std::string AttackTypeName(ATTACK_TYPE type);
std::string ArmorTypeName(ARMOR_TYPE type);

/// Puts the pictures of the unit's attack and armour kinds on these two icons.
void ShowUnitTypeIcons(Sprite attack, Sprite armor, const UnitRow& unit);

}  // namespace drossmere
