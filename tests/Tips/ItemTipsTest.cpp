/*
 * Checks the item tips window and, since it has the same layout paths, the building tips. Owned
 * stacks can offer a use button, while table rows, shop goods and buildings are just described.
 * Using an item sends a request at once or, for the drink and the token, after a prompt that
 * counts the day's purchases is confirmed.
 */
#include "UI/Tips/BuildTips.h"
#include "UI/Tips/ItemTips.h"
#include "headless/state/Equipment.h"
#include "host/stores/ShopAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kThing = 900;
constexpr const char* kUse = "Panel/Grid/Button";

class ItemTipsTest : public GameTest {
 protected:
  /// Opens the tips of that many of an item, and gives the request that would use one.
  std::string OpenOwned(int tableId, int amount) {
    // Clearing the stack first makes the item a new entry at the end of the inventory, where the
    // next line looks for it.
    SetItem(tableId, 0);
    SetItem(tableId, amount);
    const ItemRef item = Store<Inventory>().items.back();
    Open<ItemTips>().Init(item);
    game.Settle();
    return Call("UseItem", item->ItemId);
  }

  Strings Shown() const {
    return {game.Text("Panel/Bg/Titletext"), game.Text("Panel/Text"), game.Picture("Panel/Item")};
  }
};

TEST_F(ItemTipsTest, OffersUseForAllButPlainItemsAndSpeedUps) {
  using enum ITEMTYPE;
  for (const ITEMTYPE type : {Virtual, Item, Medal, Gift, Timer, Equip_Debris, Vip_Card}) {
    EditRow<ItemRow>(kThing).Type = type;
    OpenOwned(kThing, 1);
    EXPECT_EQ(game.Rows("Panel/Grid").size(), type == Item || type == Timer ? 0U : 1U)
        << static_cast<int>(type);
  }
}

TEST_F(ItemTipsTest, RowsGoodsAndBuildingsAreOnlyDescribed) {
  ItemRow& row = EditRow<ItemRow>(kThing);
  row.Name = "Flare";
  row.Description = "Lights the sky.";
  row.Image3D = "flare_large";
  row.Quality = 2;
  row.Type = ITEMTYPE::Gift;

  // An owned gift comes first to put a use button on screen, so the row that follows has to remove
  // it.
  OpenOwned(kThing, 1);
  Get<ItemTips>().InitByData(row);
  EXPECT_THAT(Shown(), ElementsAre("[3498ff]Flare[-]", "Lights the sky.", "flare_large"));
  EXPECT_THAT(game.Rows("Panel/Grid"), IsEmpty());

  OpenOwned(kThing, 1);
  Get<ItemTips>().InitByCommodity({"Purse", "Full of coins.", "purse"});
  EXPECT_THAT(Shown(), ElementsAre("Purse", "Full of coins.", "purse"));
  EXPECT_THAT(game.Rows("Panel/Grid"), IsEmpty());

  BuildingLevelRow level;
  level.Name = "Tower";
  Open<BuildTips>().Init({.BuildText = "Keeps watch.", .ImageName = "tower"}, level);
  EXPECT_THAT(Shown(), ElementsAre("Tower", "Keeps watch.", "tower"));
}

TEST_F(ItemTipsTest, StaysOpenOnlyWhileMoreGiftPacksAreHeld) {
  EditRow<ItemRow>(kThing).Type = ITEMTYPE::Gift;
  const std::string use = OpenOwned(kThing, 2);
  game.Tap(kUse);
  ASSERT_TRUE(game.IsOpen(UI_ITEMTIPS));
  game.Tap(kUse);
  EXPECT_FALSE(game.IsOpen(UI_ITEMTIPS));
  EXPECT_THAT(game.Requests(), ElementsAre(use, use));
  EXPECT_EQ(DataItem::GetItemCount(kThing), 0);

  // A medal closes the window after one use although a second is held; staying open is for gifts.
  EditRow<ItemRow>(kThing).Type = ITEMTYPE::Medal;
  OpenOwned(kThing, 2);
  game.Tap(kUse);
  EXPECT_FALSE(game.IsOpen(UI_ITEMTIPS));
}

TEST_F(ItemTipsTest, DrinkAsksWithTheNumberOfThisPurchaseAndUsesWhatItAskedAbout) {
  // The prompt's number is max - count + 1, here 5 - 5 + 1 = 1, the purchase about to be made.
  CounterOf(Counter::StaminaPurchasesLeft) = {.count = 5, .max = 5};
  const std::string use = OpenOwned(ITEM_ID::CP_DRINK, 2);
  game.Tap(kUse);
  EXPECT_THAT(game.Prompts(),
              ElementsAre(Join("10006(", ShopAttribute::GetBuyCpNeedItem(), ", 1, 5)")));
  EXPECT_FALSE(game.IsOpen(UI_ITEMTIPS));

  // Another item fills the window before the answer. The Yes must still use the drink, taking the
  // stack from 2 to 1 and the counter from 5 to 4.
  EditRow<ItemRow>(kThing).Type = ITEMTYPE::Gift;
  OpenOwned(kThing, 1);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(use));
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::CP_DRINK), 1);
  EXPECT_EQ(DataCountInfo::getCount(Counter::StaminaPurchasesLeft), 4);
}

TEST_F(ItemTipsTest, TokenAsksEvenWithNoPurchaseLeftAndCancelSendsNothing) {
  // With nothing left the same sum gives 3 - 0 + 1 = 4 of 3. The window asks all the same and
  // leaves the limit to others.
  CounterOf(Counter::PvpPurchasesLeft) = {.count = 0, .max = 3};
  OpenOwned(ITEM_ID::PVP_TOKEN, 1);
  game.Tap(kUse);
  EXPECT_THAT(game.Prompts(),
              ElementsAre(Join("10007(", ShopAttribute::GetPvpCountNeedItem(), ", 4, 3)")));
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());
}

}  // namespace

}  // namespace drossmere::headless
