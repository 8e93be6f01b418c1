#pragma once

#include "Enum/PASSIVEBUFF_TYPE.h"

/// The player's bonuses and privileges.
namespace drossmere::DataPassiveBuff {

/// A cost or a time, which must be set, after the player's reduction of that kind.
int GetPassiveBuffValueMinus(PASSIVEBUFF_TYPE type, int value);
bool IsHavePassiveBuffByType(PASSIVEBUFF_TYPE type);

}  // namespace drossmere::DataPassiveBuff
