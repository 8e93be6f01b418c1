#pragma once

#include <cstdint>

#include "Enum/ACTIVETYPE.h"
#include "host/stores/ActivityAttribute.h"
#include "host/tables/Goods.h"

// Which row of the goods is on offer, what it costs and how it is bought.

namespace drossmere {

/// Goods at the price that they had when the offer was made.
struct GoodsOffer {
  const CommodityRow* row = nullptr;
  std::int64_t price = 0;  ///< Before any sale, in the row's currency.
  std::int64_t pack = 0;   ///< The most coins that a coin pack adds.
  std::int64_t coins = 0;  ///< Those of them that fit into the stores.
};

/// The goods that add the player's next build queue; null when there are none.
const CommodityRow* NextQueueGoods();

/// The row on offer after that many purchases: the goods' own, unless they begin a price series.
/// Null when the series lacks that row.
const CommodityRow* GoodsAfter(const CommodityRow& first, int purchases);

/// The id by which sales and requests know goods: of a price series, its first.
int ListedId(const CommodityRow& row);

/// How a running sale of that kind treats the goods; null when it does not.
const ActivityInfo::Entry* SaleOf(ACTIVETYPE kind, const CommodityRow& row);

GoodsOffer OfferOf(const CommodityRow& row);

/// Sends the purchase if the player can pay. A shortfall that is then bought resumes nothing.
void BuyGoods(const GoodsOffer& offer);

}  // namespace drossmere
