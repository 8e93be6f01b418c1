/*
 * Checks the equipment tips window for owned pieces, debris, plain table rows and shop goods, each
 * of which fills the same window through its own Init call. The fixture's two item rows are
 * changed by the tests before the window is opened, as the shown texts and buttons are read from
 * them. Taps on the two buttons lead to requests, directly or after a prompt is answered. Reading
 * the requests or prompts also empties them, so each expectation lists just what happened since
 * the last reading.
 */
#include "Config/Looks.h"
#include "UI/Hero/Hero.h"
#include "UI/Tips/EquipTips.h"
#include "headless/state/Equipment.h"
#include "headless/state/LegionShop.h"
#include "host/tables/Units.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using Place = EquipTips::Place;
using BuyType = EquipTips::BuyType;

constexpr int kSabre = 900;
constexpr int kShard = 901;
constexpr int kTokens = 6;
constexpr const char* kTitle = "Panel/Bg/Titletext";
constexpr const char* kAttributes = "Panel/Info/Attr";
constexpr const char* kNeeded = "Panel/Label";
constexpr const char* kButtons = "Panel/Grid";
constexpr const char* kSell = "Panel/Grid/Button1";
constexpr const char* kAct = "Panel/Grid/Button2";

/// A white sabre with 100 attack, and shards of which five make one.
class EquipTipsTest : public GameTest {
 protected:
  EquipTipsTest() {
    EditRow<EquipAttrRow>(kSabre).Attack = 100;
    sabre.Name = "Sabre";
    sabre.Type = ITEMTYPE::Equip;
    sabre.Attr = kSabre;
    sabre.SalesPrice = {ITEM_ID::MONEY, 250};
    shard.Name = "Shard";
    shard.Type = ITEMTYPE::Equip_Debris;
    shard.Debris = {kSabre, 5};
  }

  // Returns the last inventory entry, which is the one just granted. The number is written
  // straight into that entry, so any count can be set up without further grants.
  static ItemRef Own(int tableId, int number = 1) {
    GrantItem(tableId);
    Store<Inventory>().items.back()->Number = number;
    return Store<Inventory>().items.back();
  }

  static void OpenOwned(const ItemRef& item, Place place = Place::Bag) {
    Open<EquipTips>().Init(item, place);
  }

  // Writes goods at a price of 150 tokens into the table of the chosen shop and opens them. Row
  // and shop have to match: LegionStoreRow with LegionShop, LegionWShopRow with LegionWarShop.
  template <class Row>
  static void OpenGoods(int goodsId, const ItemRow& item, BuyType shop) {
    Row& goods = EditRow<Row>(goodsId);
    goods.itemTableId = item.index;
    goods.needMoney = {kTokens, 150};
    Open<EquipTips>().InitByLegionShop(item, goods, shop);
  }

  // Both references are kept for the whole test while more rows are edited, so EditRow must not
  // move rows it has already handed out.
  ItemRow& sabre = EditRow<ItemRow>(kSabre);
  ItemRow& shard = EditRow<ItemRow>(kShard);
};

TEST_F(EquipTipsTest, OwnedPieceShowsItsStrengtheningOnlyUntilTheWindowCloses) {
  const ItemRef piece = Own(kSabre);
  piece->Level = 4;
  piece->IsMaxLevel = true;
  piece->color = kRed;
  OpenOwned(piece);
  EXPECT_EQ(game.Text(kTitle), "[ffffff]Sabre +4");
  // Four levels add 40 to the base of 100, a tenth of the base for each level.
  EXPECT_EQ(game.Text(kAttributes), "Attack +140");
  EXPECT_EQ(game.LookOf("Panel/Item/Glow").color, kRed);
  EXPECT_THAT(game.Column(kButtons, "text"), ElementsAre("Sell", "Equip"));
  EXPECT_THAT(game.Column(kButtons, "Sell/Label"), ElementsAre("250", ""));

  game.Back();
  // The same window is filled again from the bare row. Level, glow and buttons of the owned piece
  // must all be gone.
  Open<EquipTips>().InitByData(sabre);
  EXPECT_EQ(game.Text(kTitle), "[ffffff]Sabre");
  EXPECT_EQ(game.Text(kAttributes), "Attack +100");
  EXPECT_FALSE(game.IsShown("Panel/Item/Glow"));
  EXPECT_THAT(game.Rows(kButtons), IsEmpty());
}

TEST_F(EquipTipsTest, NamesTheWearerOnlyWhenTheLimitIsAKnownHero) {
  // Row 0 exists on purpose: a limit of 0 still means any hero. 41 has no row and is treated
  // alike.
  EditRow<HeroRow>(0).Name = "Nobody";
  EditRow<HeroRow>(40).Name = "Ada";
  for (const int limit : {40, kInvalidInt32, 0, 41}) {
    sabre.HeroLimite = limit;
    Open<EquipTips>().InitByData(sabre);
    EXPECT_EQ(game.Text("Panel/Info/Job"), limit == 40 ? "For: Ada" : "For: any hero") << limit;
  }
}

TEST_F(EquipTipsTest, DressesAndUndressesTheSelectedHero) {
  const ItemRef piece = Own(kSabre);
  OpenOwned(piece);
  game.Tap(kAct);
  // With no hero page chosen, the request carries -1.
  EXPECT_THAT(game.Requests(), ElementsAre(Call("DressEquip", -1, piece->ItemId)));

  Get<Hero>().m_CurPage = 2;
  OpenOwned(piece);
  game.Tap(kAct);
  EXPECT_FALSE(game.IsOpen(UI_EQUIPTIPS));

  game.Cause(Join("bag ", piece->ItemId));
  EXPECT_THAT(game.Column(kButtons, "text"), ElementsAre("Take off"));
  // Buttons keep their names when others are hidden, so the lone "Take off" is still Button2.
  game.Tap(kAct);
  EXPECT_THAT(game.Requests(), ElementsAre(Call("DressEquip", 2, piece->ItemId),
                                           Call("UndressEquip", 2, piece->ItemId)));
  EXPECT_FALSE(Store<Equipment>().wearers.contains(piece->ItemId));

  // Opened from a place other than the bag, the piece can be neither sold nor worn.
  OpenOwned(piece, Place{2});
  EXPECT_THAT(game.Rows(kButtons), IsEmpty());
}

TEST_F(EquipTipsTest, ASaleAsksOneQuestionAtMost) {
  const int open = Common::EQUIP_INTENSIFY_OPEN_LEVEL;
  const struct {
    int level;
    EQUIPPART part;
    int quality;
    Strings prompts;
  } cases[]{
      {open - 1, EQUIPPART::Hat, 2, {Join("10015(", open, ")")}},
      {open - 1, EQUIPPART::Accessories, 1, {}},
      {open - 1, EQUIPPART::Accessories, 2, {"100013"}},
      {open, EQUIPPART::Hat, 1, {}},
      {open, EQUIPPART::Hat, 2, {"100013"}},
  };
  for (const auto& [level, part, quality, prompts] : cases) {
    player.Level = level;
    sabre.ItemPart = part;
    sabre.Quality = quality;
    // Emptied in each round, so that 250 afterwards is the price of this one sale.
    SetItem(ITEM_ID::MONEY, 0);
    const ItemRef piece = Own(kSabre);
    OpenOwned(piece);
    game.Tap(kSell);
    if (!prompts.empty()) game.Yes();
    EXPECT_EQ(game.Prompts(), prompts);
    EXPECT_THAT(game.Requests(), ElementsAre(Call("SellItem", piece->ItemId, 1)));
    EXPECT_FALSE(game.IsOpen(UI_EQUIPTIPS));
    EXPECT_EQ(player.Money(), 250);
  }
}

TEST_F(EquipTipsTest, AConfirmedSaleSellsThePieceAskedAboutAndLeavesAnotherShown) {
  sabre.Quality = 2;
  const ItemRef first = Own(kSabre);
  OpenOwned(first);
  game.Tap(kSell);
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  // After the No the window is still open, so the button can be tapped again. The question then
  // outlives its window, and its Yes must refer to the piece it was asked about and not to the one
  // now on screen.
  game.Tap(kSell);
  GameUI::closeUI(UI_EQUIPTIPS);
  OpenOwned(Own(kSabre));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(Call("SellItem", first->ItemId, 1)));
  EXPECT_TRUE(game.IsOpen(UI_EQUIPTIPS));
}

TEST_F(EquipTipsTest, DebrisShowsItsPieceAndCombinesOnceEnoughIsHeld) {
  sabre.Quality = 2;
  const ItemRef shards = Own(kShard, 3);
  OpenOwned(shards);
  // The blue comes from the sabre's quality of 2, as the shard's own quality is not set. The
  // attributes are those of the sabre as well.
  EXPECT_EQ(game.Text(kTitle), "[3498ff]Shard");
  EXPECT_EQ(game.Text(kAttributes), "Attack +100");
  EXPECT_THAT(game.Text(kNeeded), HasSubstr("Collect 5 "));
  EXPECT_THAT(game.Column(kButtons, "text"), ElementsAre("Sell", "3/5"));
  EXPECT_EQ(game.LookOf("Panel/Grid/Button2/text").color, kRed);
  // With 3 of 5 held, the button is there to show the count but cannot be tapped.
  EXPECT_THROW(game.Tap(kAct), CommandError);

  shards->Number = 5;
  OpenOwned(shards);
  game.Tap(kAct);
  EXPECT_THAT(game.Requests(), ElementsAre(Call("CombineDebris", shards->ItemId)));
  EXPECT_EQ(DataItem::GetItemCount(kSabre), 1);
  EXPECT_EQ(DataItem::GetItemCount(kShard), 0);
}

TEST_F(EquipTipsTest, DebrisThatMakesNothingCanOnlyBeSold) {
  shard.Image = "shard";
  // One recipe is empty and the other names a piece without a row. Nine shards would be enough for
  // either, so the missing button is due to the recipe and not to the count.
  for (const Int2 recipe : {Int2{}, Int2{999, 5}}) {
    shard.Debris = recipe;
    OpenOwned(Own(kShard, 9));
    EXPECT_EQ(game.Picture("Panel/Item/Icon"), "shard");
    EXPECT_FALSE(game.IsShown(kNeeded));
    EXPECT_THAT(game.Rows(kButtons), ElementsAre("Button1"));
    game.Tap(kSell);
    EXPECT_THAT(game.Requests(), ElementsAre(HasSubstr("SellItem")));
  }
}

TEST_F(EquipTipsTest, ShopGoodsShowAttributesOrElseTheirDescription) {
  shard.Quality = 2;
  shard.Description = "Part of a sabre.";
  Own(kShard, 3);
  OpenGoods<LegionStoreRow>(50, shard, BuyType::LegionShop);
  EXPECT_EQ(game.Text("Panel/Item/DebrisLabel"), "3/5");
  EXPECT_EQ(game.LookOf("Panel/Item/Bg").color, QualityColor(2));
  EXPECT_EQ(game.Text(kAttributes), "Part of a sabre.");
  EXPECT_FALSE(game.IsShown("Panel/Info/Part"));

  // The attributes hang on the attribute row and not on the item's type: a plain item with such a
  // row still shows its attack and part.
  sabre.Type = ITEMTYPE::Item;
  OpenGoods<LegionStoreRow>(50, sabre, BuyType::LegionShop);
  EXPECT_FALSE(game.IsShown("Panel/Item/Debris"));
  EXPECT_EQ(game.Picture("Panel/Item/Bg"), "icon_base");
  EXPECT_EQ(game.Text(kAttributes), "Attack +100");
  EXPECT_TRUE(game.IsShown("Panel/Info/Part"));
}

TEST_F(EquipTipsTest, ShopGoodsLeaveNoCountOrBackgroundOfTheirOwnBehind) {
  Own(kShard, 3);
  for (const Int2 recipe : {Int2{}, Int2{999, 5}}) {
    shard.Debris = recipe;
    OpenGoods<LegionStoreRow>(50, shard, BuyType::LegionShop);
    // The debris mark goes by the item's type and stays, while the count needs a recipe that leads
    // to an existing piece.
    EXPECT_TRUE(game.IsShown("Panel/Item/Debris"));
    EXPECT_EQ(game.Text("Panel/Item/DebrisLabel"), "");
    EXPECT_FALSE(game.IsShown(kNeeded));
  }

  // A table row that refills the window has the layout's own background again.
  ItemRow& whetstone = EditRow<ItemRow>(902);
  whetstone.Name = "Whetstone";
  sabre.Quality = 2;
  OpenGoods<LegionStoreRow>(50, whetstone, BuyType::LegionShop);
  EXPECT_EQ(game.Picture("Panel/Item/Bg"), "icon_base");
  Open<EquipTips>().InitByData(sabre);
  EXPECT_EQ(game.Picture("Panel/Item/Bg"), "icon_base02");
  EXPECT_EQ(game.LookOf("Panel/Item/Bg").color, QualityColor(2));
  EXPECT_THAT(game.Rows(kButtons), IsEmpty());
}

TEST_F(EquipTipsTest, LegionShopRoundsItsDiscountAndRetriesTheGoodsOfTheClick) {
  // 85.7 percent of 150 is 128.55. The purchase must succeed with 128 tokens and fail with 127, so
  // the fraction is not rounded up.
  Store<LegionShopOffer>().discounts[50] = 85.7;
  Store<LegionShopOffer>().offer = {{50, false}, {51, false}};
  SetItem(kTokens, 128);
  OpenGoods<LegionStoreRow>(50, sabre, BuyType::LegionShop);
  game.Tap(kAct);
  EXPECT_THAT(game.Requests(), ElementsAre("BuyLegionShop(50)"));

  SetItem(kTokens, 127);
  OpenGoods<LegionStoreRow>(50, sabre, BuyType::LegionShop);
  game.Tap(kAct);
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_FALSE(game.IsOpen(UI_EQUIPTIPS));

  // The server sells goods once an offer; this one is new.
  Store<LegionShopOffer>().offer[50] = false;
  // Other goods are on screen when the prompt is answered. The retry must still buy 50, which
  // gives the second sabre.
  OpenGoods<LegionStoreRow>(51, shard, BuyType::LegionShop);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("BuyLegionShop(50)"));
  EXPECT_EQ(DataItem::GetItemCount(kSabre), 2);
}

TEST_F(EquipTipsTest, WarShopHasNeitherDiscountNorRetry) {
  // This discount belongs to the legion shop. If it applied here, the price would be 75 and 149
  // tokens would be plenty.
  Store<LegionShopOffer>().discounts[50] = 50;
  SetItem(kTokens, 149);
  OpenGoods<LegionWShopRow>(50, sabre, BuyType::LegionWarShop);
  game.Tap(kAct);
  game.Yes();
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_FALSE(game.IsOpen(UI_EQUIPTIPS));

  OpenGoods<LegionWShopRow>(50, sabre, BuyType::LegionWarShop);
  game.Tap(kAct);
  EXPECT_THAT(game.Requests(), ElementsAre("OnLegionWarShopBuy(50)"));
  // No tokens are set between the two taps, so the Yes above supplied the missing one: 149 + 1 -
  // 150 = 0.
  EXPECT_EQ(DataItem::GetItemCount(kTokens), 0);
}

}  // namespace

}  // namespace drossmere::headless
