/*
 * Loads the shop's goods, products and gifts, prices them, and works out how many more buildings
 * the player may put up. The checks in the Describe functions run during loading, so a price out
 * of range or a repeated id ends it with a DataError. For buildings, one method derives the
 * allowance from the limit table, another counts what stands in the city, and CanBuildNum sums the
 * difference over the kinds of one shop type.
 */
#include "headless/state/Shop.h"

#include <algorithm>

#include "Config/Amounts.h"
#include "headless/state/City.h"
#include "headless/state/Loader.h"
#include "headless/state/Player.h"
#include "host/Common.h"
#include "host/TABLE.h"
#include "host/stores/ActivityAttribute.h"
#include "host/stores/RechargeAttribute.h"
#include "host/tables/Construction.h"

namespace drossmere {

namespace headless {

/// In dollars, or in fen on one store: beyond this a price is a damaged figure.
constexpr double kTopPrice = 1000000;

static void Describe(Fields& in, StoreProductInfo& product) {
  in.Listed(product);
  // The name must match the file's spelling, "Price" here and "price" for gifts, since a name that
  // is not found is not checked. Both ends of the range are allowed, so 0 passes.
  in.RequireWithin("Price", 0, kTopPrice);
}

static void Describe(Fields& in, RechargeGiftInfo& gift) {
  in.Listed(gift);
  in.RequireWithin("price", 0, kTopPrice);
}

static void Describe(Fields& in, Shop& shop) {
  in.Listed(shop);
  // RequireUnique goes through the filled lists, so it must follow Listed; before that they would
  // be empty and pass.
  in.RequireUnique(shop.list, &ShopGoodsInfo::ItemId);
  in.RequireUnique(shop.gifts, &RechargeGiftInfo::activityId);
}

void LoadShop(Loader& load) {
  load.Table<CommodityRow>("Tablecommodity");
  load.Table<BuildNumLimitRow>("TableBuildNumLimit");
  load.File<Shop>("samples/Shop.json");
}

}  // namespace headless

using namespace headless;

// Goods and products

const CommodityRow* ShopGoodsInfo::Data() const {
  return TableManager::Tablecommodity().GetElement(ItemId);
}

const std::vector<ShopGoodsInfo>& ShopAttribute::ShopList() { return Store<Shop>().list; }

// There is no rebate on large amounts here.
std::int64_t ShopAttribute::GetBuyMoneyNum(std::int64_t gold, std::int64_t) { return gold; }

// The price comes back unchanged if the good has no row, no sale is on, or the sale has no entry
// for it.
std::int64_t ActivityAttribute::GetPrice(int goodsId, std::int64_t price) {
  const CommodityRow* const row = TableManager::Tablecommodity().GetElement(goodsId);
  const ActivityInfo* const sale = GetInfo(ACTIVETYPE::ACTIVE_SHOP_OFF_SALE);
  if (!row || !sale) return price;
  // The sale's entry is looked up by `belong`, with the good's own id as the fallback, so goods
  // with the same `belong` share one discount.
  const ActivityInfo::Entry* const discount = sale->GetValue(TABLE::ValueOr(row->belong, goodsId));
  return discount ? ScaleDown(price, discount->val2, 100) : price;
}

const std::vector<StoreProductInfo>& Platform::Recharge::Datas() { return Store<Shop>().products; }

std::optional<SkuDetails> Platform::GetSkuDetails(std::string_view productId) {
  const auto& prices = Store<Shop>().storePrices;
  const auto found = prices.find(productId);
  if (found == prices.end()) return std::nullopt;
  return SkuDetails{found->second};
}

const std::vector<RechargeGiftInfo>& RechargeAttribute::Gifts() { return Store<Shop>().gifts; }

// A gift without listed contents gives an empty list.
std::vector<Int2> RechargeAttribute::GetRechargeGift(int tableId) {
  const auto& contents = Store<Shop>().giftContents;
  const auto found = contents.find(tableId);
  return found == contents.end() ? std::vector<Int2>{} : found->second;
}

TimeCallBack RechargeAttribute::GetTimeCallBack(int activityId) {
  return Store<Shop>().giftCountdowns[activityId];
}

// New buildings

Int2 TableManager::GetBuildBuyMoney(int tableId) {
  // Also the answer where a row or a cost is missing, so a zero price does not prove that the
  // building exists.
  constexpr Int2 kFree{0, 0};
  const BuildingRow* const kind = TableBuilding().GetElement(tableId);
  if (!kind) return kFree;
  if (kind->Type == BUILDTYPE::Queue) {
    // A builder's hut costs what its queue does among the goods.
    const int bought = CounterOf(Counter::BuildQueues).max - Common::QUEUE_SIZE;
    // Queues beyond QUEUE_SIZE count as bought, and the goods rows from 1 on price the next one:
    // with one bought, row 2 applies.
    const CommodityRow* const goods = Tablecommodity().GetElement(bought + 1);
    return goods ? goods->Attr : kFree;
  }
  // The row for level 0 holds the cost of putting the building up. The first resource in it is
  // taken as the price, and further ones are ignored.
  const BuildingLevelRow* const site = GetDataBaseByData(*kind, 0);
  return site && !site->NeedResource.empty() ? site->NeedResource.front() : kFree;
}

int TableManager::GetBuildCountByTableId(int tableId) {
  const auto& buildings = Store<City>().buildings;
  const auto isOfKind = [tableId](const BuildingRef& other) { return other->TableId == tableId; };
  return static_cast<int>(std::count_if(buildings.begin(), buildings.end(), isOfKind));
}

// A condition whose `field2` names a kind of building asks for that building's level, and one with
// 0 there for the player's. A kind without a row may be built once.
BuildAllowance TableManager::GetBuildMaxCountByTableId_Lua(int tableId) {
  const BuildNumLimitRow* const limit = TableBuildNumLimit().GetElement(tableId);
  if (!limit) return {.allowed = 1, .unique = true};

  // A single set of conditions means that the kind can be built no more than once.
  BuildAllowance allowance{.unique = limit->Arrays.size() == 1};
  // The sets are taken in order, one per building, up to the first that is not met. If three sets
  // ask for player levels 1, 5 and 10, a player at level 6 has `allowed` raised twice and gets 10
  // as `playerLevel`, the level that the next one needs.
  for (const std::vector<Int3>& conditions : limit->Arrays) {
    // The whole set is gone through even after a miss, so both a player level and a building level
    // can be reported. Of two misses of the same sort, the later one is kept.
    for (const Int3& condition : conditions) {
      const int building = condition.field2;
      const int level = condition.field3;
      if (building == 0) {
        if (PlayerInfo::Instance().Level < level) allowance.playerLevel = level;
      } else if (GetBuildMaxLevelByTableId(building) < level) {
        allowance.buildingLevel = level;
      }
    }
    // A level above 0 here marks the set as unmet. Later sets are not tried, even if they would be
    // met.
    if (allowance.playerLevel > 0 || allowance.buildingLevel > 0) break;
    ++allowance.allowed;
  }
  return allowance;
}

bool BuildStore::IsBuildLimit(int tableId) {
  return Store<Shop>().withheldBuildings.contains(tableId);
}

int BuildStore::CanBuildNum(int shopType) {
  const bool hasEveryQueue = CounterOf(Counter::BuildQueues).max >= Common::maxQueue;
  int possible = 0;
  for (const BuildingRow& kind : TableManager::TableBuilding().Datas()) {
    if (kind.ShopType != shopType || IsBuildLimit(kind.index)) continue;
    // Once the player has the most queues possible, huts no longer count, whatever the limit table
    // allows.
    if (kind.Type == BUILDTYPE::Queue && hasEveryQueue) continue;
    const int allowed = TableManager::GetBuildMaxCountByTableId_Lua(kind.index).allowed;
    // A kind with more buildings than its allowance must add nothing: 3 standing with 2 allowed
    // would give -1 and take away room that another kind has.
    possible += std::max(allowed - TableManager::GetBuildCountByTableId(kind.index), 0);
  }
  return possible;
}

}  // namespace drossmere
