/*
 * Runs the legion shop's offer on a repeating countdown. When it ends, the server's offer is
 * renewed, copied into `DataLegion` and announced to the listener, and the countdown starts again.
 * The getters of `DataLegion` add prices and discounts from the store and the tables.
 */
#include "headless/state/LegionShop.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "headless/state/Items.h"
#include "headless/state/Loader.h"
#include "host/Common.h"
#include "host/Util.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionConfig.h"
#include "host/tables/LegionShops.h"

namespace drossmere {

namespace headless {

namespace {

/// The goods of a new offer when the old one held none.
constexpr std::size_t kOfferSize = 6;

}  // namespace

/// A share of the price below nothing would pay the buyer.
static void Describe(Fields& in, LegionShopOffer& shop) {
  in.Listed(shop);
  in.RequireAtLeast("discounts", 0);
}

void LoadLegionShop(Loader& load) {
  load.Table<LegionStoreRow>("TableLegionStore");
  load.Player<LegionShopOffer>("LegionShop");
  // Comes after the loading, because the countdown takes its length from the offer.
  WatchLegionShop();
}

void WatchLegionShop() {
  const TimeCallBack& countdown = DataLegion::Instance().LegionShopTimeCallBack;
  countdown.Start(Store<LegionShopOffer>().refreshSeconds);
  Host().clock.WhenOver(countdown, [] {
    // The order matters: `SendLegionShop` copies the renewed offer, and the listener then finds it
    // in `DataLegion`.
    RenewLegionShop();
    SendLegionShop();
    if (const Action& listener = Store<LegionShopOffer>().onRenew) listener();
    // Sets up the next round; a watch covers one countdown only.
    WatchLegionShop();
  });
}

void RenewLegionShop() {
  std::map<int, bool>& offer = Store<LegionShopOffer>().offer;
  const auto& goods = TableManager::TableLegionStore().Datas();
  if (goods.empty()) return offer.clear();
  // Keeps the old offer's size, but never asks for more goods than the table has, as the filling
  // loop below could not end otherwise.
  const std::size_t size = std::min(offer.empty() ? kOfferSize : offer.size(), goods.size());
  // The new offer begins after the last goods of the old one.
  const auto last =
      offer.empty() ? goods.end() : std::find_if(goods.begin(), goods.end(), [&](const auto& row) {
        // The map is sorted, so this is the highest index on offer.
        return row.index == offer.rbegin()->first;
      });
  // With goods 1 to 8 and 1 to 6 on offer, the last one is at place 5 and filling starts at place
  // 6: the new offer is 7, 8, 1, 2, 3 and 4. If the old goods are not in the table, it starts at
  // the front.
  std::size_t next = last == goods.end() ? 0 : static_cast<std::size_t>(last - goods.begin()) + 1;
  // Cleared only now, since the size and the starting place were read from the old offer.
  offer.clear();
  while (offer.size() < size) offer.emplace(goods[next++ % goods.size()].index, false);
}

void SendLegionShop() {
  DataLegion& legion = DataLegion::Instance();
  legion.LegionShop = Store<LegionShopOffer>().offer;
  legion.RefreshCount = Store<LegionShopOffer>().refreshCount;
}

}  // namespace headless

using namespace headless;

double DataLegion::GetShopDiscount(int goodsId) const {
  const auto& discounts = Store<LegionShopOffer>().discounts;
  const auto found = discounts.find(goodsId);
  // Outside a legion the discounts do not apply, and goods without one also answer 100.
  return InLegion() && found != discounts.end() ? found->second : 100;
}

void DataLegion::UpdateRefreshTime() const {
  // A countdown that still runs is left alone, so calling this often does not put off the renewal.
  if (InLegion() && LegionShopTimeCallBack.IsOver()) WatchLegionShop();
}

std::string DataLegion::GetRefreshNeedItem() const {
  const LegionConfigRow* const settings = TableManager::TablelegionConfig().GetElement(1);
  // Without the settings row the price is worked out for 0 tickets.
  const int tickets = settings ? settings->freshNum : 0;
  const Int2 price = Util::GetBuyNeedMoney(ITEM_ID::FRESH_ID, tickets);
  return CostText(std::array{price});
}

}  // namespace drossmere
