#pragma once

#include <map>

#include "host/Fields.h"
#include "host/Object.h"

namespace drossmere::headless {

/// The legion shop as the server keeps it.
struct LegionShopOffer {
  std::map<int, double> discounts;      ///< The percent to pay for the goods that are reduced.
  std::map<int, bool> offer;            ///< The goods on offer, and whether the player bought each.
  int refreshCount = 0;                 ///< The legion's refreshes.
  double refreshSeconds = 3 * 60 * 60;  ///< How long an offer stays.
  Action onRenew;                       ///< Told when the offer has renewed itself.
};
FIELDS(LegionShopOffer, discounts, offer, refreshCount, refreshSeconds);

/// Puts the next goods of the table on offer, as many as there were, none of them bought.
void RenewLegionShop();
/// Hands the offer to the host's store.
void SendLegionShop();
/// Starts the offer's countdown, at whose end the offer renews itself and starts it again.
void WatchLegionShop();

}  // namespace drossmere::headless
