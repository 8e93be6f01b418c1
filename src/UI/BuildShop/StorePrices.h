#pragma once

#include <cstdint>
#include <string>

#include "host/Platform.h"

// How a price in real money reads, on each store.

namespace drossmere {

/// A catalogue price as a card shows it: in dollars, or on the 360 store in yuan from its fen.
std::string CataloguePrice(double price);

/// A product's price as a card shows it: the store's own text, when the store knows the product.
std::string ProductPrice(const StoreProductInfo& product);

/// The same, with the 360 store's yuan given to the fen, as the first-recharge offer states it.
std::string OfferPrice(const StoreProductInfo& product);

/// What a gift pack holds: floor(price x cost), worked out from the price's whole hundredths, so
/// that 19.99 at 300 is 5997 rather than a hair less.
std::int64_t PackValue(double price, std::int64_t cost);

}  // namespace drossmere
