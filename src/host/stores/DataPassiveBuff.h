#pragma once

#include "Enum/CREATURE_ENUM.h"
#include "Enum/PASSIVEBUFF_TYPE.h"
#include "host/stores/DataHero.h"

/// The player's bonuses and privileges.
namespace drossmere::DataPassiveBuff {

/// A cost or a time, which must be set, after the player's reduction of that kind.
int GetPassiveBuffValueMinus(PASSIVEBUFF_TYPE type, int value);
bool IsHavePassiveBuffByType(PASSIVEBUFF_TYPE type);
/// What the player's buffs of a kind add to a creature: to a hero, `id` is its table id.
AttrBonus getCreatureValue(CREATURE_ENUM creature, PASSIVEBUFF_TYPE type, bool isOwn, int id);

}  // namespace drossmere::DataPassiveBuff
