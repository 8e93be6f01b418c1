#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/Fields.h"
#include "host/Object.h"
#include "host/TimeCallBack.h"
#include "host/stores/DataSeekHelp.h"

namespace drossmere::headless {

/// What the server knows of the legion's help: the mates' requests that the player has not
/// answered, what the player may ask for, and the cooldowns between two requests.
struct LegionHelp {
  HelpRequests speedUps;
  HelpRequests coins;
  HelpRequests troops;
  /// Requests that mates will make when the host is told that one asks, by kind, in this order.
  HelpRequests comingSpeedUps;
  HelpRequests comingCoins;
  HelpRequests comingTroops;
  int maxMoneyAssist = 0;
  int maxCorpsAssist = 0;
  double moneyCooldown = 0;  ///< Seconds between two requests for coins.
  double corpsCooldown = 0;
  int coinsPerHelp = 0;  ///< Given with each answer to a request for coins.
  int unitsPerHelp = 0;  ///< Given with each answer to a request for troops.
};
FIELDS(LegionHelp, speedUps, coins, troops, comingSpeedUps, comingCoins, comingTroops,
       maxMoneyAssist, maxCorpsAssist, moneyCooldown, corpsCooldown, coinsPerHelp, unitsPerHelp);

/// The host's numbered clocks, and whom to tell when one ends.
struct Clocks {
  struct Listener {
    int clockId = 0;
    Object owner;
    Action onEnd;
  };

  std::map<int, TimeCallBack> countdowns;
  std::vector<Listener> listeners;
  std::vector<int> watched;  ///< Clocks whose end the host waits for.
};

/// Starts a clock, or starts it again, and tells its listeners when it ends.
const TimeCallBack& StartClock(int clockId, double seconds);

/// What answering every coin request takes.
std::int64_t CoinsForAll(const HelpRequests& coins);

/// The requests that the hub's help button counts.
int WaitingHelpRequests();

}  // namespace drossmere::headless
