/*
 * Works out which goods row is on offer, prices it and sends its purchase. An offer is a snapshot:
 * OfferOf makes it for a card to show, and BuyGoods later takes it back, but checks sale price and
 * coin room afresh.
 */
#include "UI/BuildShop/GoodsRules.h"

#include <algorithm>

#include "Config/Amounts.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/logger.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ShopAttribute.h"
#include "host/tables/Buildings.h"

namespace drossmere {

namespace {

bool IsSeries(const CommodityRow& row) { return !TABLE::IsInvalidInt32(row.belong); }

bool HasCoinRate(const CommodityRow& pack) { return pack.ratio.field1 > 0; }

int CoinCap() { return TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY); }

/// Below 0 while the player holds more than the stores take.
std::int64_t CoinRoom() { return std::int64_t{CoinCap()} - PlayerInfo::Instance().Money(); }

// A pack is a percentage of the coin cap, cut to the room left, and its gold follows from the
// ratio. With a cap of 1,000,000, buyNum 10 and room for 30,000, the pack is 100,000 and coins
// 30,000; a ratio of 1000 to 1 makes that 30 gold, from which GetBuyMoneyNum gets the price.
GoodsOffer CoinPackOffer(const CommodityRow& row) {
  if (!HasCoinRate(row)) {
    logger::error(Join("coin pack ", row.index, " has no usable ratio"));
    return {.row = &row};
  }
  const std::int64_t pack = ScaleDown(CoinCap(), TABLE::ValueOr(row.buyNum, 0), 100);
  const std::int64_t coins = std::min(pack, CoinRoom());
  if (coins <= 0) return {.row = &row, .pack = pack};
  const std::int64_t gold = ScaleUp(coins, TABLE::ValueOr(row.ratio.field2, 0), row.ratio.field1);
  return {&row, ShopAttribute::GetBuyMoneyNum(gold, coins), pack, coins};
}

}  // namespace

const CommodityRow* NextQueueGoods() {
  const int owned = DataCountInfo::getMaxCount(Counter::BuildQueues);
  if (owned >= Common::maxQueue) return nullptr;
  // Row ids count up from 1: a player who owns exactly QUEUE_SIZE queues is offered row 1.
  return TableManager::Tablecommodity().GetElement(owned - Common::QUEUE_SIZE + 1);
}

const CommodityRow* GoodsAfter(const CommodityRow& first, int purchases) {
  if (!IsSeries(first)) return &first;
  // The last step repeats for good. A series of 5 from row 40 gives row 43 after 3 purchases and
  // row 44 after 4 or more.
  const int step = first.num > 0 ? std::min(purchases, first.num - 1) : purchases;
  return TableManager::Tablecommodity().GetElement(first.index + step);
}

int ListedId(const CommodityRow& row) { return TABLE::ValueOr(row.belong, row.index); }

const ActivityInfo::Entry* SaleOf(ACTIVETYPE kind, const CommodityRow& row) {
  const ActivityInfo* sale = ActivityAttribute::GetInfo(kind);
  return sale ? sale->GetValue(ListedId(row)) : nullptr;
}

GoodsOffer OfferOf(const CommodityRow& row) {
  if (row.Type == COMMODITY_TYPE::MONEY) return CoinPackOffer(row);
  return {.row = &row, .price = TABLE::ValueOr(row.Attr.field2, 0)};
}

void BuyGoods(const GoodsOffer& offer) {
  const CommodityRow& row = *offer.row;
  const bool isCoinPack = row.Type == COMMODITY_TYPE::MONEY;
  // Above the cap, the total that is sent would take coins away.
  if (isCoinPack && (!HasCoinRate(row) || CoinRoom() < 0)) return;
  if (!Util::CheckItem(row.Attr.field1, ActivityAttribute::GetPrice(row.index, offer.price)))
    return;

  if (row.index <= kLastQueueGoods) {
    GGameClientMessages::ShopBuyQueue(row.index);
  } else if (isCoinPack && !IsSeries(row)) {
    // The new total is sent, not the amount added. Holding 950,000 under a cap of 1,000,000, a
    // pack of 100,000 sends 1,000,000. The total cannot pass the cap, which is an int, so the cast
    // below loses nothing.
    const std::int64_t total = PlayerInfo::Instance().Money() + std::min(offer.pack, CoinRoom());
    GGameClientMessages::SupplementMoney(row.index, static_cast<int>(total));
  } else {
    GGameClientMessages::ShopBuyGoods(ListedId(row));
  }
}

}  // namespace drossmere
