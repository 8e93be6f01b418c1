/*
 * Turns real-money prices into text for each store and works out what a gift pack holds. StoreText
 * prefers the store's own text and falls back on a formatter that the caller passes in.
 */
#include "UI/BuildShop/StorePrices.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "Config/Amounts.h"
#include "host/Text.h"

namespace drossmere {

namespace {

// Rounds instead of cutting: in binary 19.99 * 100 falls just short of 1999, and a cast would give
// 1998.
std::int64_t Hundredths(double amount) { return std::llround(amount * 100); }

/// As in "4.99": the amount's own binary value, rounded to two places as printf does.
std::string TwoPlaces(double amount) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", amount);
  return text.data();
}

std::string StoreText(const StoreProductInfo& product, std::string (*otherwise)(double)) {
  if (!Platform::IsQ360()) {
    // Empty details fall through to the product's own price.
    if (const auto details = Platform::GetSkuDetails(product.index)) return details->price;
  }
  return otherwise(product.Price);
}

}  // namespace

std::string CataloguePrice(double price) {
  if (Platform::IsQ360()) return Join("￥", price / 100);
  return Join("$", TwoPlaces(price));
}

std::string ProductPrice(const StoreProductInfo& product) {
  return StoreText(product, &CataloguePrice);
}

std::string OfferPrice(const StoreProductInfo& product) {
  return StoreText(product, [](double price) {
    return Platform::IsQ360() ? Join("￥", TwoPlaces(price / 100)) : Join("$", TwoPlaces(price));
  });
}

std::int64_t PackValue(double price, std::int64_t cost) {
  // For 19.99 at 300 this is 1999 * 300 / 100 = 5997.
  return ScaleDown(Hundredths(price), cost, 100);
}

}  // namespace drossmere
