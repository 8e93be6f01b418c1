/*
 * Plays the server's side of the shop: goods, building queues, store products, gift packs and new
 * buildings. A client message wraps its call and a handler in `SendSpending`; the handler looks
 * the goods up again, checks limits and price, and only then changes counts, bag and screen. A
 * refused purchase ends in a prompt and leaves the stores as they were. Limited sales, the first
 * recharge and the rebate are counted along the way, so the order of steps within a sale matters.
 */
#include "headless/state/Shop.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "UI/BuildShop/BuildShop.h"
#include "UI/BuildShop/FirstRecharge.h"
#include "UI/BuildShop/RechargeGift.h"
#include "headless/server/Activities.h"
#include "headless/server/Buildings.h"
#include "headless/server/Server.h"
#include "headless/state/City.h"
#include "headless/state/Events.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "headless/state/Privileges.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/tables/Construction.h"

namespace drossmere {

namespace headless {
namespace {

/// What the goods cost now; nothing, after a prompt, when the player cannot pay that.
std::optional<Int2> AffordableCost(const CommodityRow& row) {
  // The price is worked out anew for each purchase, through `ActivityAttribute`, so a sale that is
  // running counts. Nothing is taken here: the caller subtracts the returned cost itself.
  const std::int64_t price = ActivityAttribute::GetPrice(row.index, OfferOf(row).price);
  if (Util::CheckItemNotNotify(row.Attr.field1, price)) {
    return Int2{row.Attr.field1, static_cast<int>(price)};
  }
  ShowPrompt(row.Attr.field1 == ITEM_ID::MONEY ? PromptType::MONEY_NOT_ENOUGH
                                               : PromptType::GOLD_NOT_ENOUGH);
  return std::nullopt;
}

// Raises `val3` in each entry for these goods, in each limited sale. Goods that are in no sale
// match nothing, so callers need not check first.
void CountInLimitedSale(int goodsId) {
  for (ActivityInfo& activity : Store<Events>().activities) {
    if (activity.ActiveID != ACTIVETYPE::ACTIVE_LIMITED_SALE) continue;
    for (ActivityInfo::Entry& entry : activity.Values.Edit()) {
      if (entry.val1 == goodsId) ++entry.val3;
    }
  }
}

// Two kinds of limit, and `maxNum` goes first: if it is valid, only the surplus counts. Otherwise
// `num` caps the purchases, so with `num` 3 the third is sold and the fourth refused. With
// neither, the goods never run out.
bool IsSoldOut(const ShopGoodsInfo& entry, const CommodityRow& row) {
  if (!TABLE::IsInvalidInt32(row.maxNum)) return entry.SurplusCount <= 0;
  return !TABLE::IsInvalidInt32(row.num) && entry.BuyCount >= row.num;
}

void Deliver(const CommodityRow& row) {
  if (row.Type == COMMODITY_TYPE::MONEY) {
    AddItem(ITEM_ID::MONEY, static_cast<int>(OfferOf(row).coins));
  } else if (row.Type == COMMODITY_TYPE::SHIELD) {
    const TimeCallBack& shield = PlayerInfo::Instance().ShieldOverTimeCallBack;
    // A new shield is added to what is left of the old one: with 600 seconds left and a shield of
    // 3600, the countdown starts again at 4200.
    shield.Start(shield.SurplusTime() + Rules().shieldSeconds);
  } else if (row.itemTableId > 0) {
    AddItem(row.itemTableId, 1);
  }
}

// The cards redraw when the currency changes, so in both sales the counts change before it.

void SellQueue(int goodsId) {
  const CommodityRow* const row = NextQueueGoods();
  // Queues are sold strictly in turn. A request for any other than the next one, such as a second
  // tap on a card already paid for, is refused.
  if (!row || row->index != goodsId) return ShowPrompt(PromptType::ITEM_BUY_LIMIT);
  const std::optional<Int2> cost = AffordableCost(*row);
  if (!cost) return;

  ++CounterOf(Counter::BuildQueues).max;
  CountInLimitedSale(goodsId);
  AddItem(cost->field1, -cost->field2);
  // Each queue is a card of its own, so it is reported as bought once with none left.
  Get<BuildShop>().UpdateOneCommodity(goodsId, 1, 0);
}

void SellGoods(int goodsId) {
  std::vector<ShopGoodsInfo>& list = Store<Shop>().list;
  const auto entry = std::find_if(list.begin(), list.end(), [goodsId](const ShopGoodsInfo& other) {
    return other.ItemId == goodsId;
  });
  const CommodityRow* const listed = entry != list.end() ? entry->Data() : nullptr;
  // The card keeps the listed id, but the row being sold depends on how often it was bought.
  // Limit, price and delivery must therefore come from `row` and not from `listed`.
  const CommodityRow* const row = listed ? GoodsAfter(*listed, entry->BuyCount) : nullptr;
  if (!row || IsSoldOut(*entry, *row)) return ShowPrompt(PromptType::ITEM_BUY_LIMIT);
  const std::optional<Int2> cost = AffordableCost(*row);
  if (!cost) return;

  ++entry->BuyCount;
  // Kept from falling below 0, since goods limited by `num`, or not at all, may have no surplus to
  // count down.
  entry->SurplusCount = std::max(entry->SurplusCount - 1, 0);
  CountInLimitedSale(goodsId);
  AddItem(cost->field1, -cost->field2);
  Deliver(*row);
  Get<BuildShop>().UpdateOneCommodity(goodsId, entry->BuyCount, entry->SurplusCount);
}

/// There is no app store, so every purchase goes through.
void SellProduct(const std::string& productId) {
  const std::vector<StoreProductInfo>& products = Store<Shop>().products;
  const auto product =
      std::find_if(products.begin(), products.end(),
                   [&](const StoreProductInfo& other) { return other.index == productId; });
  if (product == products.end()) return ShowPrompt(kUnknown);
  // The first recharge brings twice the gold, as its offer promises.
  const int times = CounterOf(Counter::RechargesMade).count++ == 0 ? 2 : 1;
  const auto [item, amount] = product->buyTableId;
  // A product may carry no item at all. For gold, the doubled amount is also what the rebate
  // counts: 300 gold as a first recharge adds 600 to both.
  if (!TABLE::IsInvalid(product->buyTableId)) {
    const int bought = item == ITEM_ID::GOLD ? amount * times : amount;
    AddItem(item, bought);
    if (item == ITEM_ID::GOLD) CountInRebate(bought);
  }
  // Month cards are known by a name within the product id, not by their item, so this check stands
  // apart from the delivery above.
  if (product->index.find(Common::MONTH_CARD_NAME) != std::string::npos) StartMonthCard();
  RefreshHub();
}

/// The pack's contents go straight into the bag, and it is sold no more once none are left.
void SellGift(int activityId) {
  std::vector<RechargeGiftInfo>& gifts = Store<Shop>().gifts;
  const auto gift = std::find_if(gifts.begin(), gifts.end(), [=](const RechargeGiftInfo& other) {
    return other.activityId == activityId;
  });
  if (gift == gifts.end() || gift->canBuyCount <= 0) return ShowPrompt(PromptType::ITEM_BUY_LIMIT);
  // Packs share this counter with `SellProduct`, so a pack bought first uses up the doubling
  // there.
  ++CounterOf(Counter::RechargesMade).count;
  for (const Int2 entry : RechargeAttribute::GetRechargeGift(gift->tableId)) {
    AddItem(entry.field1, entry.field2);
  }
  // Erasing ends the life of `gift`, so it must come after the last use of the pack's fields.
  if (--gift->canBuyCount == 0) gifts.erase(gift);
  RefreshHub();
}

// Passes over month cards, because the first-recharge offer is about gold.
const StoreProductInfo& SampleProduct() {
  for (const StoreProductInfo& product : Store<Shop>().products) {
    if (product.index.find(Common::MONTH_CARD_NAME) == std::string::npos) return product;
  }
  throw CommandError("the store sells no gold");
}

const RechargeGiftInfo& SampleGift() {
  if (RechargeAttribute::Gifts().empty()) throw CommandError("no gift pack is on sale");
  return RechargeAttribute::Gifts().front();
}

/// There is no map to choose a spot on, so the building is paid for and stands at once.
void PlaceBuilding(int tableId) {
  const auto [currency, price] = TableManager::GetBuildBuyMoney(tableId);
  // `Pay` both checks and takes the reduced price, so on failure no building has been added and no
  // money spent.
  if (!Pay({currency, Reduced(PASSIVEBUFF_TYPE::BUILD_CREATE_MONEY, price)})) {
    return ShowPrompt(PromptType::MONEY_NOT_ENOUGH);
  }
  const BuildingRef building = AddBuilding(tableId);
  const BuildingRow* const kind = building->DataBuilding();
  // A building of this type brings a further building queue, just as one bought in `SellQueue`
  // does.
  if (kind && kind->Type == BUILDTYPE::Queue) ++CounterOf(Counter::BuildQueues).max;
  const BuildingLevelRow* const level = building->DataBase();
  Remark(Join("Built: ", level ? level->Name : "A building"));
}

}  // namespace

// The shop's opener only calls `openUI`, and the host never acts on it unasked. Its cards open the
// offers.
void AddShop(Catalogue& catalogue) {
  catalogue.Sample(UI_FIRSTRECHARGE, [] { Open<FirstRecharge>().Init(SampleProduct()); });
  catalogue.Sample(UI_RECHARGEGIFT, [] { Open<RechargeGift>().Init(SampleGift()); });
}

}  // namespace headless

using namespace headless;

void BuildStore::SelectBuild(int buildId) {
  // An id without a building closes the working screen, so it does not go on showing a building
  // that is not there.
  if (const BuildingRef building = GetBuildInfoById(buildId)) {
    SelectBuilding(building);
  } else {
    GameUI::closeUI(UI_WORKING);
  }
}

void BuildStore::InitializeCreateBuild(int tableId) {
  SendSpending(Call("CreateBuild", tableId), [=] { PlaceBuilding(tableId); });
}

void GGameClientMessages::ShopBuyQueue(int goodsId) {
  SendSpending(Call(__func__, goodsId), [=] { SellQueue(goodsId); });
}

void GGameClientMessages::ShopBuyGoods(int goodsId) {
  SendSpending(Call(__func__, goodsId), [=] { SellGoods(goodsId); });
}

// The server works the pack out itself, from the coins held when the request arrives.
void GGameClientMessages::SupplementMoney(int goodsId, int total) {
  SendSpending(Call(__func__, goodsId, total), [=] { SellGoods(goodsId); });
}

void GGameClientMessages::OnRecharge(std::string_view productId) {
  // The id is copied into a string of its own, because the view may point to text that is gone by
  // the time the handler runs.
  SendSpending(Call(__func__, productId), [id = std::string(productId)] { SellProduct(id); });
}

void GGameClientMessages::OnRechargeGift(int activityId, double price) {
  // The price goes out with the call only; the pack is found by its activity, and its contents
  // come from the tables.
  SendSpending(Call(__func__, activityId, price), [=] { SellGift(activityId); });
}

}  // namespace drossmere
