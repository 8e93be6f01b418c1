#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/tables/Goods.h"

namespace drossmere {

/// An entry of the shop's list.
struct ShopGoodsInfo {
  /// Null when the table has no such row.
  const CommodityRow* Data() const;

  int ItemId = 0;  ///< The goods' id; of a price series, its first.
  int BuyCount = 0;
  int SurplusCount = 0;
};
FIELDS(ShopGoodsInfo, ItemId, BuyCount, SurplusCount);

/// What the shop sells, and for how much.
namespace ShopAttribute {

const std::vector<ShopGoodsInfo>& ShopList();
/// What is charged for an amount of coins whose list price is `gold`.
std::int64_t GetBuyMoneyNum(std::int64_t gold, std::int64_t coins);

/// What one purchase of stamina costs, as text for a prompt.
std::string GetBuyCpNeedItem();
/// What one purchase of attacks on other players costs, as text for a prompt.
std::string GetPvpCountNeedItem();

}  // namespace ShopAttribute

}  // namespace drossmere
