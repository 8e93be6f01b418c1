/*
 * Checks the legion war shop from its rows to a purchase through the item tips. The fixture
 * replaces the shop table with two goods, so a test can set the number of tokens and follow it
 * through the labels, the tips window and the request to the host.
 */
#include "Config/Looks.h"
#include "host/Common.h"
#include "host/Util.h"
#include "host/tables/LegionShops.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kSabre = 900;
constexpr int kMissing = 999;
// The window is named in the path because the tips open over the shop while its rows are still
// read.
constexpr const char* kGoods = "UI_LEGIONWARSHOP:Panel/List/Grid";

/// A blue sabre for 150 honour tokens, and goods whose item is not in the tables.
class LegionWarShopTest : public GameTest {
 protected:
  LegionWarShopTest() {
    ItemRow& sabre = EditRow<ItemRow>(kSabre);
    sabre.Name = "Sabre";
    sabre.Image = "sabre";
    sabre.Quality = 3;
    sabre.Type = ITEMTYPE::Equip;
    Table<LegionWShopRow>().Clear();
    Put(1, kSabre, 150);
    Put(2, kMissing, 10);
  }

  static void Put(int index, int item, int price) {
    LegionWShopRow& goods = EditRow<LegionWShopRow>(index);
    goods.itemTableId = item;
    goods.needMoney = {ITEM_ID::LEGION_TOKEN, price};
  }
};

TEST_F(LegionWarShopTest, RowsShowTheGoodsAndTheirPriceFollowsTheTokens) {
  // One token short of the price of 150, so the price turns red; at exactly 150 it is plain again.
  SetItem(ITEM_ID::LEGION_TOKEN, 149);
  game.Show(UI_LEGIONWARSHOP);
  EXPECT_EQ(game.Text("Panel/Tokens/Label"), "149");
  EXPECT_THAT(game.Column(kGoods, "Name"),
              ElementsAre("[" + Util::getColorByItemQuality(3) + "]Sabre[-]", ""));
  EXPECT_EQ(game.Picture(Join(kGoods, "/Item[1]/Icon")), "sabre");
  EXPECT_EQ(game.LookOf(Join(kGoods, "/Item[1]/Bg")).color, QualityColor(3));
  EXPECT_EQ(game.Picture(Join(kGoods, "/Item[1]/Price/Currency")), "war_token");
  EXPECT_EQ(game.Text(Join(kGoods, "/Item[1]/Price/Label")), "[ff0000]150");

  SetItem(ITEM_ID::LEGION_TOKEN, 150);
  // The window stays open, so both labels must follow the new count without being shown again.
  game.Settle();
  EXPECT_EQ(game.Text(Join(kGoods, "/Item[1]/Price/Label")), "150");
  EXPECT_EQ(game.Text("Panel/Tokens/Label"), "150");
}

TEST_F(LegionWarShopTest, APictureOpensTheTipsThatBuyTheGoods) {
  SetItem(ITEM_ID::LEGION_TOKEN, 150);
  game.Show(UI_LEGIONWARSHOP);
  game.Tap(Join(kGoods, "/Item[2]/Icon"));
  // Goods whose item is missing keep their row, with an empty name, but their picture opens
  // nothing.
  EXPECT_FALSE(game.IsOpen(UI_EQUIPTIPS));

  game.Tap(Join(kGoods, "/Item[1]/Icon"));
  ASSERT_TRUE(game.IsOpen(UI_EQUIPTIPS));
  game.Tap("UI_EQUIPTIPS:Panel/Grid/Button2");
  // The request carries the index of the goods in the shop table, 1, and not the item's id, 900.
  EXPECT_THAT(game.Requests(), ElementsAre("OnLegionWarShopBuy(1)"));
  EXPECT_EQ(DataItem::GetItemCount(kSabre), 1);
  // The purchase has spent the tokens, so the price is out of reach again.
  EXPECT_EQ(game.Text(Join(kGoods, "/Item[1]/Price/Label")), "[ff0000]150");
}

}  // namespace

}  // namespace drossmere::headless
