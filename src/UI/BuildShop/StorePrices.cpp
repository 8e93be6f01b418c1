#include "UI/BuildShop/StorePrices.h"

#include <cmath>

#include "Config/Amounts.h"
#include "host/Text.h"

namespace drossmere {

namespace {

std::int64_t Hundredths(double amount) { return std::llround(amount * 100); }

/// As in "4.99".
std::string TwoPlaces(double amount) {
  const std::int64_t hundredths = Hundredths(amount);
  const std::int64_t whole = hundredths / 100;
  return Join(hundredths < 0 && whole == 0 ? "-" : "", whole, ".",
              ZeroPadded(std::abs(hundredths % 100), 2));
}

std::string StoreText(const StoreProductInfo& product, std::string (*otherwise)(double)) {
  if (!Platform::IsQ360()) {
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
  return ScaleDown(Hundredths(price), cost, 100);
}

}  // namespace drossmere
