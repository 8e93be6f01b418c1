#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/Platform.h"
#include "host/TimeCallBack.h"
#include "host/Values.h"
#include "host/stores/RechargeAttribute.h"
#include "host/stores/ShopAttribute.h"

namespace drossmere::headless {

/// What is on sale, in the game and in the app store.
struct Shop {
  std::vector<ShopGoodsInfo> list;
  std::vector<StoreProductInfo> products;
  /// The app store's own price texts, by product id.
  std::map<std::string, std::string, std::less<>> storePrices;
  std::vector<RechargeGiftInfo> gifts;
  /// What each pack holds, by the pack's item.
  std::map<int, std::vector<Int2>> giftContents;
  /// How long the gift pack of each activity is still sold.
  std::map<int, TimeCallBack> giftCountdowns;
  /// The kinds of building that are not sold.
  std::set<int> withheldBuildings;
};
FIELDS(Shop, list, products, storePrices, gifts, giftContents, giftCountdowns);

}  // namespace drossmere::headless
