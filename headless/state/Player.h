#pragma once

#include <map>
#include <string>
#include <vector>

#include "Enum/PASSIVEBUFF_TYPE.h"
#include "host/Fields.h"
#include "host/Object.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/DataHero.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere::headless {

class Fields;

struct CounterState {
  int count = 0;
  int max = 0;
};
FIELDS(CounterState, count, max);

/// What the host knows of the player beyond `PlayerInfo`.
struct Standing {
  /// Whether the player's state has arrived, as it has once the world is entered.
  bool arrived = false;
  std::map<Counter, CounterState> counters;
  /// For a cost or a time the percent taken off; a privilege is held when it is listed.
  std::map<PASSIVEBUFF_TYPE, int> buffs;
  /// What buffs add to the player's heroes' attributes.
  std::map<PASSIVEBUFF_TYPE, AttrBonus> heroBuffs;
  /// Told after the host has changed any store.
  Action onStateChange;
};
FIELDS(Standing, counters, buffs, heroBuffs);

CounterState& CounterOf(Counter counter);

/// Lets the screens that follow the player's state catch up.
void AnnounceStateChange();

void Describe(Fields& in, PlayerProfile& profile);

}  // namespace drossmere::headless
