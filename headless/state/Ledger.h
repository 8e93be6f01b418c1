#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/Object.h"

// What changed the player's holdings, and why. The stand-in records each answer and each bought
// shortfall that changed them, so that a random game can name a cause for every change.

namespace drossmere::headless {

/// What the server pays out and charges: each item by table id, currencies too, the days left on
/// the month card, the counters (stamina and action points among them) with their caps, and the
/// troops owned and in the making.
using Holdings = std::map<std::string, std::int64_t>;

Holdings PresentHoldings();
/// What `after` holds more, or less, than `before`; what stayed is left out.
Holdings Change(const Holdings& before, const Holdings& after);
/// Adds a change to another.
void Add(Holdings& sum, const Holdings& change);

/// The changes of the holdings, each with its cause, while a reader watches.
struct Ledger {
  struct Entry {
    std::string cause;  ///< The request answered, or the shortfall bought.
    /// The request was sent again while the same call was under way, and that call has changed
    /// the holdings already.
    bool repeat = false;
    Holdings change;
  };

  bool watching = false;
  std::vector<Entry> entries;
};

/// Runs `work` and records what it changed, if anything, while the ledger is watched. Whether it
/// changed the holdings so. A record within another holds its own change, and the outer one the
/// rest.
bool Record(std::string cause, bool repeat, const Action& work);

/// The cause of what the host's own countdowns change, such as a point of stamina that comes back
/// or troops that a factory finishes. It may come again and again.
inline constexpr std::string_view kCountdown = "a countdown of the host";

}  // namespace drossmere::headless
