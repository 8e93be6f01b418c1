/*
 * Gives the shop tests a common starting point and short ways to fill the shop, open it on a tab
 * and name its widgets. The constructor empties the shop, the goods table and the running events,
 * and grants the full number of build queues, so no queue card appears until a test calls
 * SetQueues(). The helpers write to shared stores, so data is best set before OpenOn() fills the
 * window.
 */
#pragma once

#include "UI/BuildShop/BuildShop.h"
#include "headless/state/Events.h"
#include "headless/state/Shop.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

/// A shop with nothing in it and no sale, for a player with every build queue.
class ShopTest : public GameTest {
 protected:
  // The values are the numbers in the names of the tab buttons, so the order matters.
  enum Tab { kBasic = 1, kMilitary, kGoods, kRecharge };

  static constexpr const char* kBasicCards = "Panel/Tables/Basic/Panel/Grid";
  static constexpr const char* kMilitaryCards = "Panel/Tables/Military/Panel/Grid";
  static constexpr const char* kGoodsCards = "Panel/Tables/Prop/Panel/Grid";
  static constexpr const char* kProductCards = "Panel/Tables/Shopping/Panel/Grid";

  ShopTest() {
    shop = {};
    Table<CommodityRow>().Clear();
    Store<Events>().activities.clear();
    SetQueues(Common::maxQueue);
    SetItem(ITEM_ID::GOLD, 1000);
  }

  static std::string Button(Tab tab) {
    return Join("Panel/LeftTable/Button_", static_cast<int>(tab));
  }

  void OpenOn(Tab tab) {
    // Closing first makes each call a fresh opening, so the cards are built from the current data.
    GameUI::closeUI(UI_SHOP);
    GameUI::openUI(UI_SHOP);
    game.Settle();
    game.Tap(Button(tab));
  }

  static void SetQueues(int owned) { CounterOf(Counter::BuildQueues).max = owned; }

  /// A row priced in gold, which sorts by its id.
  static CommodityRow& Row(int id, int gold) {
    CommodityRow& row = EditRow<CommodityRow>(id);
    row.Type = id > kLastQueueGoods ? COMMODITY_TYPE::ITEM : COMMODITY_TYPE::QUEUE;
    row.Name = Join("Goods ", id);
    row.Sort = id;
    row.Attr = {ITEM_ID::GOLD, gold};
    return row;
  }

  /// The same, on the shop's list.
  CommodityRow& Listed(int id, int gold) {
    shop.list.push_back({.ItemId = id});
    return Row(id, gold);
  }

  StoreProductInfo& Product(const std::string& id, double price = 1) {
    StoreProductInfo& product = shop.products.emplace_back();
    product.index = id;
    product.Name = id;
    product.Price = price;
    return product;
  }

  static ActivityInfo& Run(ACTIVETYPE type, std::vector<ActivityInfo::Entry> entries) {
    ActivityInfo& activity = Store<Events>().activities.emplace_back();
    activity.ActiveID = type;
    activity.Values = std::move(entries);
    // An hour, which a sale's countdown shows as 01:00:00.
    activity.Timer.Start(3600);
    return activity;
  }

  Shop& shop = Store<Shop>();
};

}  // namespace drossmere::headless
