/*
 * Plays the equipment window against a small fixed inventory, first its strengthening tab and then
 * its splitting tab. The fixture writes the item, hero and level rows, grants the pieces and sets
 * the currencies; a test then adjusts these, opens the window, taps cells and reads labels,
 * prompts and requests. Several tests change an item and call the window's update methods
 * themselves, as if an answer had arrived. Others hold back or lose the server's answers to see
 * what the window does in between.
 */
#include "UI/Equip/EquipIntensify.h"
#include "headless/Client.h"
#include "headless/state/Equipment.h"
#include "headless/state/Heroes.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataHero.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kSabre = 900;
constexpr int kCoat = 901;
constexpr int kShard = 902;
constexpr int kMedal = 903;
constexpr int kRag = 904;
constexpr int kAda = 40;
constexpr const char* kBag = "Panel/Intensify/Bag/Grid";
constexpr const char* kLeft = "Panel/Intensify/Left";
constexpr const char* kSplitBag = "Panel/Split/Bag/Grid";
constexpr const char* kList = "Panel/Split/List";

/// A sabre of quality 5, a coat of quality 4 that Ada wears, shards, a medal and a rag of quality
/// 0. Strengthening costs 2 whetstones and 100 coins a grade of quality; levels 0 to 3.
class EquipTest : public GameTest {
 protected:
  EquipTest() {
    // The sample player's own items would otherwise show up in the bags and upset the exact lists
    // that the tests expect.
    Store<Inventory>().items.clear();
    Store<Equipment>() = {};
    Store<Equipment>().bagCount = 100;
    Table<ItemStrengthenRow>().Clear();
    // Level 3 is the last row, so a piece at level 3 cannot be strengthened further. The sabre of
    // quality 5 needs 2 * 5 = 10 whetstones and 100 * 5 = 500 coins a time.
    for (int level = 0; level <= 3; ++level) {
      EditRow<ItemStrengthenRow>(level) = {.index = level, .exp = 100, .item = 2, .money = 100};
    }
    DataHero::Instance().Heros.clear();
    EditRow<HeroRow>(kAda).Name = "Ada";
    AddHero(kAda);
    Piece(kSabre, "sabre", 5, EQUIPPART::Weapon);
    Piece(kCoat, "coat", 4, EQUIPPART::Hat).HeroLimite = kAda;
    Piece(kRag, "rag", 0, EQUIPPART::Shoe);
    ItemRow& shard = Piece(kShard, "shard", 2, EQUIPPART::Weapon);
    shard.Type = ITEMTYPE::Equip_Debris;
    Piece(kMedal, "medal", 3, EQUIPPART::Weapon).Type = ITEMTYPE::Medal;
    sabre = Own(kSabre);
    coat = Own(kCoat);
    // Keyed by the id of the owned item, not by its table id 901: a second coat would not count as
    // worn.
    Store<Equipment>().wearers[coat->ItemId] = kAda;
    // One stack of three, which the split tab has to take apart unit by unit.
    shards = Own(kShard, 3);
    Own(kMedal);
    Own(kRag);
    SetItem(ITEM_ID::ITEM_STRENGTHEN, 20);
    SetItem(ITEM_ID::MONEY, 5000);
    SetItem(ITEM_ID::GOLD, 100);
    // One below level 10, from which worn pieces come first in the strengthening bag.
    player.Level = 9;
  }

  // The image name doubles as the item's name, and it is what Shown reports, so it must differ
  // between pieces. The piece starts out reserved for no hero; the caller changes the returned row
  // where it needs something else.
  static ItemRow& Piece(int id, std::string_view image, int quality, EQUIPPART part) {
    ItemRow& row = EditRow<ItemRow>(id);
    row.Name = std::string(image);
    row.Image = image;
    row.Quality = quality;
    row.Type = ITEMTYPE::Equip;
    row.ItemPart = part;
    row.HeroLimite = kInvalidInt32;
    return row;
  }

  // Relies on GrantItem putting the new item at the back of the inventory. The number is set
  // afterwards, on that entry.
  static ItemRef Own(int tableId, int number = 1) {
    GrantItem(tableId);
    Store<Inventory>().items.back()->Number = number;
    return Store<Inventory>().items.back();
  }

  void OpenWindow() {
    GameUI::openUI(UI_EQUIPINTENSIFY);
    game.Settle();
  }

  // Pictures of the filled cells in grid order. The grid is padded with empty cells, whose picture
  // is an empty string, and these are dropped.
  std::vector<std::string> Shown(std::string_view grid) const {
    std::vector<std::string> pictures = game.Column(grid, "Item/Icon");
    std::erase(pictures, "");
    return pictures;
  }

  std::string Left(std::string_view path) const { return game.Text(Join(kLeft, "/", path)); }

  // Handles to the owned items themselves: setting a level or experience through them changes what
  // the window reads at its next update.
  ItemRef sabre;
  ItemRef coat;
  ItemRef shards;
};

TEST_F(EquipTest, StrengthenBagPutsWornPiecesFirstFromLevelTen) {
  OpenWindow();
  EXPECT_THAT(Shown(kBag), ElementsAre("whetstone", "sabre", "coat"))
      << "no medal, debris or piece of quality 0";
  // The worn coat carries its mark below level 10 too; only its place in the order depends on the
  // level.
  EXPECT_THAT(game.Column(kBag, "Worn"), Contains("equipped"));
  GameUI::closeUI(UI_EQUIPINTENSIFY);
  player.Level = 10;
  OpenWindow();
  EXPECT_THAT(Shown(kBag), ElementsAre("whetstone", "coat", "sabre"));
  // From level 10 the cell names gain a 0 for worn or a 1 for not worn before the rest, so
  // item_0_521 sorts before item_1_420. Below that level item_420, the sabre, comes before
  // item_521, the coat.
  EXPECT_EQ(game.Rows(kBag)[1], "item_0_521");
  EXPECT_EQ(game.Rows(kBag)[2], "item_1_420");
  // Three cells are filled and 22 are padding.
  EXPECT_EQ(game.Rows(kBag).size(), 25U);
}

TEST_F(EquipTest, SelectingShowsNeedsLevelExperienceAndReservation) {
  sabre->Level = 1;
  sabre->Exp = 40;
  SetItem(ITEM_ID::ITEM_STRENGTHEN, 5);
  OpenWindow();
  game.Tap(Join(kBag, "/item_420"));
  // Red because 5 whetstones are held and 10 are needed. The 500 coins below stay plain, since
  // 5000 are held.
  EXPECT_EQ(Left("Need/Item/Value"), "[ff0000]10");
  EXPECT_EQ(Left("Need/Money/Value"), "500");
  EXPECT_EQ(Left("Level"), "Level 1→2");
  EXPECT_EQ(Left("Exp/Value"), "40/100");
  // The bar moves by a tween, so its target is checked and not its present value: 40 / 100 = 0.4.
  EXPECT_EQ(game.TweenOf(Join(kLeft, "/Exp/Bar"), TweenKind::Slider)->to[0], 0.4);
  EXPECT_EQ(Left("Reserve"), "For: any hero");
  EXPECT_EQ(game.Picture(Join(kLeft, "/Cell/Item/Icon")), "sabre");

  // Only 40 is Ada's id. Neither 0 nor 77 leads to a hero's name, and both read as no reservation,
  // not as an error or an empty name.
  for (const int limit : {kAda, 0, 77}) {
    EditRow<ItemRow>(kCoat).HeroLimite = limit;
    game.Tap(Join(kBag, "/item_521"));
    EXPECT_EQ(Left("Reserve"), limit == kAda ? "For: Ada" : "For: any hero") << limit;
  }
}

TEST_F(EquipTest, ATopLevelPieceIsRefusedAndKeepsTheEarlierSelection) {
  // Level 3 is the last row of the strengthening table.
  coat->Level = 3;
  OpenWindow();
  game.Tap(Join(kBag, "/item_420"));
  game.Tap(Join(kBag, "/item_521"));
  EXPECT_THAT(game.Prompts(), ElementsAre("600211"));
  EXPECT_EQ(game.Picture(Join(kLeft, "/Cell/Item/Icon")), "sabre");
  EXPECT_EQ(game.Widget<SliderState>(Join(kLeft, "/Exp/Bar")).value, 0);
}

TEST_F(EquipTest, MissingMaterialIsConfirmedAtItsPriceAndThenTheCoinsAreChecked) {
  SetItem(ITEM_ID::ITEM_STRENGTHEN, 7);
  SetItem(ITEM_ID::MONEY, 0);
  OpenWindow();
  game.Tap(Join(kBag, "/item_420"));
  game.Tap(Join(kLeft, "/Intensify"));
  // Ten are needed and 7 held, so 3 are missing, at 2 gold each: 6 gold.
  EXPECT_THAT(game.Prompts(), ElementsAre("600212(3, Whetstone, 6, Gold)"));
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap(Join(kLeft, "/Intensify"));
  game.Yes();
  // Prompts returns what was asked since its last call, so these two are the repeated material
  // question and then the one about coins. The coins are checked only after the material is agreed
  // to.
  EXPECT_THAT(game.Prompts(), ElementsAre(HasSubstr("600212"), HasSubstr("500 Coins")));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(Call("EquipIntensify", sabre->ItemId)));
}

TEST_F(EquipTest, MissingMaterialIsPricedAtTheHostsUnitPriceAndBoughtWithTheStrengthening) {
  struct Case {
    int held;  // whetstones, of the ten that the sabre takes
    Int2 unitPrice;
    const char* asked;
    int left;  // of the price's currency, from 100
  };
  const Case cases[] = {
      {7, {ITEM_ID::GOLD, 2}, "600212(3, Whetstone, 6, Gold)", 94},
      {0, {ITEM_ID::GOLD, 2}, "600212(10, Whetstone, 20, Gold)", 80},
      {7, {ITEM_ID::RARE, 5}, "600212(3, Whetstone, 15, Diamonds)", 85},
  };
  // Each round really strengthens the sabre and spends from the stock, so the holdings and the
  // level are set again first. In the third round 3 missing pieces at 5 diamonds cost 15, which
  // leaves 85 of 100.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    SetItem(ITEM_ID::ITEM_STRENGTHEN, c.held);
    SetItem(c.unitPrice.field1, 100);
    SetItem(ITEM_ID::MONEY, 5000);
    SetShortfallPrice(ITEM_ID::ITEM_STRENGTHEN, c.unitPrice);
    sabre->Level = 0;
    OpenWindow();
    game.Tap(Join(kBag, "/item_420"));
    game.Tap(Join(kLeft, "/Intensify"));
    EXPECT_THAT(game.Prompts(), ElementsAre(c.asked));
    game.Yes();
    EXPECT_THAT(game.Requests(), ElementsAre(Call("EquipIntensify", sabre->ItemId)));
    EXPECT_EQ(DataItem::GetItemCount(c.unitPrice.field1), c.left);
    // The 500 coins of the strengthening are charged on top of the bought material: 5000 - 500.
    EXPECT_EQ(player.Money(), 4500);
    GameUI::closeUI(UI_EQUIPINTENSIFY);
    game.Settle();
  }
}

TEST_F(EquipTest, APriceThatCannotBePaidSendsNothingAndNeitherDoesALostSelection) {
  SetItem(ITEM_ID::ITEM_STRENGTHEN, 7);
  SetItem(ITEM_ID::GOLD, 5);
  OpenWindow();
  game.Tap(Join(kBag, "/item_420"));
  game.Tap(Join(kLeft, "/Intensify"));
  game.Yes();
  // Agreeing to a price of 6 gold with 5 in hand leads to a question about the 1 that is missing.
  EXPECT_THAT(game.Prompts(), ElementsAre(HasSubstr("600212"), "110003(1 Gold)"));
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  SetItem(ITEM_ID::GOLD, 100);
  game.Tap(Join(kLeft, "/Intensify"));
  // The question is open while the sabre reaches the top level and the update empties the left
  // side. The yes must look at the selection again and not act on the one it was asked for.
  sabre->Level = 3;
  Get<EquipIntensify>().UpdateLeftItem();
  game.Yes();
  EXPECT_THAT(game.Requests(), IsEmpty()) << "the left side was emptied meanwhile";
}

TEST_F(EquipTest, AnAnswerFloatsTheExperienceOrEmptiesTheLeftAtTheTop) {
  sabre->Exp = 20;
  OpenWindow();
  game.Tap(Join(kBag, "/item_420"));
  sabre->Exp = 80;
  // The result comes before the update. The update then compares the 80 with the 20 it showed
  // earlier and floats the difference, +60.
  Get<EquipIntensify>().IntensifyResult(1);
  Get<EquipIntensify>().UpdateLeftItem();
  EXPECT_EQ(game.Text(Join(kLeft, "/Exp/Bar/Float")), "[FFFF00]+60");
  EXPECT_TRUE(game.IsShown(Join(kLeft, "/Cell/shan")));
  Get<EquipIntensify>().IntensifyResult(0);
  EXPECT_TRUE(game.IsShown(Join(kLeft, "/Cell/shanhui")));

  sabre->Exp = 0;
  sabre->Level = 1;
  Get<EquipIntensify>().UpdateLeftItem();
  // After a level gain the bar first runs to full, although the new experience is 0; only then
  // does it drop to the real value.
  EXPECT_EQ(game.TweenOf(Join(kLeft, "/Exp/Bar"), TweenKind::Slider)->to[0], 1);
  game.Wait(1);
  EXPECT_EQ(game.Widget<SliderState>(Join(kLeft, "/Exp/Bar")).value, 0);

  sabre->Level = 3;
  // Reaching the top here empties the left side silently, whereas tapping such a piece in the bag
  // brings a prompt.
  Get<EquipIntensify>().UpdateLeftItem();
  EXPECT_EQ(Left("Level"), "");
  EXPECT_EQ(Left("Need/Item/Value"), "0");
  EXPECT_THAT(game.Prompts(), IsEmpty());
}

TEST_F(EquipTest, DebrisGoesToTheSplitListAUnitAtATimeAndComesBack) {
  OpenWindow();
  game.Tap("Panel/Tabs/Split");
  // Other rules than in the strengthening bag: debris and quality 0 are offered, while the worn
  // coat is left out.
  EXPECT_THAT(Shown(kSplitBag), ElementsAre("whetstone", "sabre", "shard", "rag"));
  const std::string shardCell = Join(kSplitBag, "/item_770");
  EXPECT_EQ(game.Text(Join(shardCell, "/Item/Number")), "3");
  // Each tap moves one unit. The third takes the last, so the shard's cell disappears from the
  // bag.
  for (int tap = 0; tap < 3; ++tap) game.Tap(shardCell);
  EXPECT_THAT(Shown(kList), ElementsAre("shard", "shard", "shard"));
  EXPECT_THAT(Shown(kSplitBag), ElementsAre("whetstone", "sabre", "rag"));
  // A shard yields one whetstone and costs 500 coins to split, so three give 3 for 1500.
  EXPECT_EQ(game.Text("Panel/Split/Yield/Count"), "3");
  EXPECT_EQ(game.Text("Panel/Split/Cost/Value"), "1500");
  EXPECT_EQ(game.Sounds().size(), 3U);

  game.Tap(Join(kList, "/item_770"));
  // The cell had gone from the bag, so returning a unit has to bring it back with a count of 1.
  EXPECT_EQ(game.Text(Join(shardCell, "/Item/Number")), "1");
  game.Tap(Join(kList, "/item_770"));
  EXPECT_EQ(game.Text(Join(shardCell, "/Item/Number")), "2");
  EXPECT_EQ(game.Text("Panel/Split/Yield/Count"), "1");
}

TEST_F(EquipTest, TheListHoldsEightAndTheSplitSendsItWithItsEffect) {
  // With the rag from the fixture there are nine, one more than the list holds.
  for (int piece = 0; piece < 8; ++piece) Own(kRag);
  OpenWindow();
  game.Tap("Panel/Tabs/Split");
  for (int tap = 0; tap < 9; ++tap) game.Tap(Join(kSplitBag, "/item_924"));
  EXPECT_EQ(Shown(kList).size(), 8U);
  // The whetstones, the sabre, the shards and one rag.
  EXPECT_EQ(Shown(kSplitBag).size(), 4U) << "the ninth rag stays";
  // Takes the sounds of the taps away, so that the check below sees only the sound of the split.
  game.Sounds();
  game.Tap("Panel/Split/Button");
  const Strings sent = game.Requests();
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_THAT(sent[0], HasSubstr("EquipSplit(["));
  EXPECT_THAT(game.Sounds(), ElementsAre(HasSubstr("fenjie")));
}

TEST_F(EquipTest, ASplitRetryAfterTheListWasEmptiedSendsNothing) {
  SetItem(ITEM_ID::MONEY, 0);
  OpenWindow();
  game.Tap("Panel/Tabs/Split");
  game.Tap(Join(kSplitBag, "/item_420"));
  game.Tap("Panel/Split/Button");
  // Splitting the sabre costs 5000 coins and none are held.
  EXPECT_THAT(game.Prompts(), ElementsAre("110003(5,000 Coins)"));
  GameUI::openUI(UI_EQUIPINTENSIFY);
  game.Settle();
  // The yes retries the split, but the list it was asked about is gone. It must not send the old
  // list, nor an empty one.
  game.Yes();
  EXPECT_THAT(game.Requests(), IsEmpty()) << "showing the window again emptied the list";

  game.Tap("Panel/Split/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("EquipSplit([])")) << "an empty list costs nothing";
  EXPECT_THAT(game.Prompts(), IsEmpty());

  // It shows the window again, and the next list splits.
  SetItem(ITEM_ID::MONEY, 5000);
  game.Tap(Join(kSplitBag, "/item_420"));
  game.Tap("Panel/Split/Button");
  EXPECT_EQ(DataItem::GetItemCount(kSabre), 0);
  EXPECT_EQ(player.Money(), 0);
}

TEST_F(EquipTest, ASplitAnswerShowsTheWindowAgain) {
  OpenWindow();
  game.Tap("Panel/Tabs/Split");
  game.Tap(Join(kSplitBag, "/item_420"));
  game.Tap("Panel/Split/Button");
  EXPECT_EQ(DataItem::GetItemCount(kSabre), 0);
  // The sabre gives back 10 whetstones, added to the 20 held.
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::ITEM_STRENGTHEN), 30);
  EXPECT_THAT(Shown(kList), IsEmpty());
  EXPECT_THAT(Shown(kSplitBag), ElementsAre("whetstone", "shard", "rag"));
}

TEST_F(EquipTest, ASplitWhileAnotherIsOnItsWayIsRefusedAndTheServerSplitsOnlyWhatIsHeld) {
  // Enough for both splits, 5000 and 500, so the refusal below cannot come from a lack of coins.
  SetItem(ITEM_ID::MONEY, 20000);
  OpenWindow();
  game.Tap("Panel/Tabs/Split");
  HoldAnswers();
  game.Tap(Join(kSplitBag, "/item_420"));
  game.Tap("Panel/Split/Button");
  game.Tap(Join(kSplitBag, "/item_770"));
  game.Tap("Panel/Split/Button");
  // The list is not emptied until an answer arrives, so the second request names the sabre again
  // beside the shard. The refusal covers the whole request: the shards are all still there
  // afterwards.
  EXPECT_THAT(game.Requests(),
              ElementsAre(Join("EquipSplit([", sabre->ItemId, "])"),
                          Join("EquipSplit([", sabre->ItemId, ", ", shards->ItemId, "])")));
  HoldAnswers(false);
  game.Settle();
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));
  EXPECT_EQ(player.Money(), 20000 - 5000);
  EXPECT_EQ(DataItem::GetItemCount(kShard), 3);

  // A list that names what an earlier split took pays only for what is left.
  GGameClientMessages::EquipSplit(std::vector{sabre, shards, shards, shards, shards});
  game.Settle();
  // The sabre is gone and the shards are named four times with three held, so three units are paid
  // for: 20000 - 5000 - 1500 = 13500. They yield 3 whetstones, which makes 33.
  EXPECT_EQ(player.Money(), 20000 - 5000 - 3 * 500);
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::ITEM_STRENGTHEN), 20 + 10 + 3);
  EXPECT_EQ(DataItem::GetItemCount(kShard), 0);
  GGameClientMessages::EquipSplit(std::vector{sabre});
  game.Settle();
  // Nothing on this list is held any more, which is an error of its own and not a split of
  // nothing.
  EXPECT_THAT(game.Prompts(), ElementsAre("110229"));
}

// The button takes a tap again once the split on its way is lost or refused, or the tab changed.
TEST_F(EquipTest, TheSplitButtonWorksAgainAfterALostOrRefusedAnswer) {
  SetItem(ITEM_ID::MONEY, 20000);
  OpenWindow();
  game.Tap("Panel/Tabs/Split");
  game.Tap(Join(kSplitBag, "/item_770"));
  HoldAnswers();
  game.Tap("Panel/Split/Button");
  ASSERT_TRUE(Host().outbox.Lose(0));
  HoldAnswers(false);
  // No answer will ever come for the lost request; changing the tab is what frees the button. The
  // shard stays on the list meanwhile.
  game.Tap("Panel/Tabs/Intensify");
  game.Tap("Panel/Tabs/Split");
  game.Tap("Panel/Split/Button");
  EXPECT_EQ(DataItem::GetItemCount(kShard), 2) << "the list splits after its answer was lost";
  // Only one split was paid for: the lost request cost nothing.
  EXPECT_EQ(player.Money(), 20000 - 500);

  game.Tap(Join(kSplitBag, "/item_770"));
  HoldAnswers();
  game.Tap("Panel/Split/Button");
  // The coins vanish after the window has checked them and sent the request, so it is the server
  // that refuses.
  SetItem(ITEM_ID::MONEY, 0);
  HoldAnswers(false);
  game.Settle();
  EXPECT_THAT(game.Prompts(), ElementsAre("110000")) << "the server refused it";
  SetItem(ITEM_ID::MONEY, 500);
  // No change of tab is needed this time, since the refusal itself frees the button.
  game.Tap("Panel/Split/Button");
  EXPECT_EQ(DataItem::GetItemCount(kShard), 1) << "the list splits after it was refused";
  EXPECT_EQ(player.Money(), 0);
}

}  // namespace

}  // namespace drossmere::headless
