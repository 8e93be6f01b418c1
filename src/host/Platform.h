#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Fields.h"
#include "host/Values.h"

namespace drossmere {

/// The analytics events of a player's first minutes.
enum class ONE_LEVEL_EVENT { STORY1 = 1, STORY2 = 2, STORY3 = 3 };

/// Something that is sold for real money.
struct StoreProductInfo {
  std::string index;  ///< The product id.
  std::string Name;
  std::string Image;
  std::string Addition;  ///< Tells of a bonus; empty without one.
  double Price = 0;      ///< In dollars; on the 360 store in fen.
  Int2 buyTableId;       ///< The item bought, and how much of it.
};
FIELDS(StoreProductInfo, index, Name, Image, Addition, Price, buyTableId);

/// What the app store itself says of a product.
struct SkuDetails {
  std::string price;  ///< Ready to show, in the player's currency.
};

/// The bridge to the device and its app store.
namespace Platform {

int GetPlatform();
std::string GetPackageName();
/// Whether this is an App Store build.
bool IsAppStor();
/// Whether this is a build for the 360 store.
bool IsQ360();
void OnEvent(ONE_LEVEL_EVENT event);
/// Nothing when the store does not know the product.
std::optional<SkuDetails> GetSkuDetails(std::string_view productId);

namespace Recharge {

/// The catalogue of products.
const std::vector<StoreProductInfo>& Datas();

}  // namespace Recharge

}  // namespace Platform

}  // namespace drossmere
