/*
 * Checks the item bag window against an inventory set by hand. A test calls Hold to replace the
 * stored stacks, then OpenBag to show the window and let it settle, and last reads the names out
 * of the grid. The cases cover the row of eight cells that even an empty bag has, the growth past
 * it, and the strengthening stone, which is held but never named in a cell.
 */
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kGrid = "Panel/Scroll/Grid";

class ItemBagTest : public GameTest {
 protected:
  /// Leaves the player with only these stacks, in this order.
  void Hold(const std::vector<Int2>& stacks) {
    // Clearing first means a second Hold in the same test replaces the stacks, and the item ids
    // start from 1 again.
    Store<Inventory>().items.clear();
    int itemId = 0;
    for (const auto [tableId, number] : stacks) {
      const auto stack = std::make_shared<ItemInfo>();
      stack->ItemId = ++itemId;
      stack->TableId = tableId;
      stack->Number = number;
      Store<Inventory>().items.push_back(stack);
    }
  }

  /// Stacks of one of new items of the top quality, which come before the stone.
  static std::vector<Int2> TopStacks(int count) {
    std::vector<Int2> stacks;
    for (int tableId = 900; tableId < 900 + count; ++tableId) {
      // The rows are written before the stacks are held, because the bag takes name and quality
      // from the table: a count of 9 gives tables 900 to 908, "Relic 900" to "Relic 908".
      ItemRow& row = EditRow<ItemRow>(tableId);
      row.Name = Join("Relic ", tableId);
      row.Type = ITEMTYPE::Item;
      row.Quality = 5;
      stacks.push_back({tableId, 1});
    }
    return stacks;
  }

  void OpenBag() {
    game.Show(UI_ITEMBAG);
    game.Settle();
  }

  /// The name shown in each cell, "" for an empty one.
  Strings Cells() const { return game.Column(kGrid, "Name"); }

  bool Scrolls() const { return game.Widget<ScrollState>("Panel/Scroll").scrolls; }
};

// In the host's tidied order: rations, orders, the stone, then the crate.
constexpr int kRations = 101;
constexpr int kOrders = 102;
constexpr int kCrate = 105;

TEST_F(ItemBagTest, AnEmptyBagHasEightEmptyCellsAndDoesNotScroll) {
  Hold({});
  OpenBag();
  EXPECT_THAT(Cells(), ElementsAre("", "", "", "", "", "", "", ""));
  EXPECT_FALSE(Scrolls());
  EXPECT_TRUE(game.IsShown(Join(kGrid, "/Item[1]/Free")));
  // Tapping a cell with no item must do nothing, so no tips window may open.
  game.Tap(Join(kGrid, "/Item[1]"));
  EXPECT_FALSE(game.IsOpen(UI_ITEMTIPS));
}

TEST_F(ItemBagTest, CellsShowNameAndAmountAndOpenTheTips) {
  Hold({{kRations, 1}, {kOrders, 2}});
  OpenBag();
  EXPECT_EQ(game.Text(Join(kGrid, "/Item[1]/Name")), "[4cd137]Field rations[-]");
  EXPECT_EQ(game.Picture(Join(kGrid, "/Item[1]/Icon")), "rations_large");
  // An amount of 1 hides the number; the second cell, with 2, shows "x2".
  EXPECT_FALSE(game.IsShown(Join(kGrid, "/Item[1]/Num")));
  EXPECT_FALSE(game.IsShown(Join(kGrid, "/Item[1]/Free")));
  EXPECT_EQ(game.Text(Join(kGrid, "/Item[2]/Num/Label")), "x2");

  game.Tap(Join(kGrid, "/Item[2]"));
  ASSERT_TRUE(game.IsOpen(UI_ITEMTIPS));
  EXPECT_EQ(game.Text("Panel/Bg/Titletext"), "[4cd137]Raid orders[-]");
}

TEST_F(ItemBagTest, TheStoneLeavesItsCellEmptyOrTakesNoNewOne) {
  // Tidied, the stone comes third, so the third cell stays blank and the crate keeps the fourth
  // instead of moving up.
  Hold({{kRations, 1}, {ITEM_ID::ITEM_STRENGTHEN, 5}, {kOrders, 1}, {kCrate, 1}});
  OpenBag();
  EXPECT_THAT(Cells(), ElementsAre("[4cd137]Field rations[-]", "[4cd137]Raid orders[-]", "",
                                   "[3498ff]Supply crate[-]", "", "", "", ""));
}

TEST_F(ItemBagTest, GrowsForMoreEntriesAndKeepsItsCellsWhenItShrinks) {
  Hold(TopStacks(9));
  OpenBag();
  EXPECT_EQ(Cells().size(), 9U);
  EXPECT_TRUE(Scrolls());
  EXPECT_THAT(Cells(), Not(Contains("")));

  // Going from nine entries to one brings the column back to eight: one name and seven blanks,
  // with no relic name left behind.
  Hold({{kRations, 1}});
  game.Back();
  OpenBag();
  EXPECT_THAT(Cells(), ElementsAre("[4cd137]Field rations[-]", "", "", "", "", "", "", ""));
}

TEST_F(ItemBagTest, AStoneBeyondTheLastCellMakesNoCell) {
  // The eight relics fill the first eight cells. The stone would be ninth but gets no cell there,
  // so ten stacks make nine cells and the crate is the last.
  std::vector<Int2> stacks = TopStacks(8);
  stacks.push_back({ITEM_ID::ITEM_STRENGTHEN, 1});
  stacks.push_back({kCrate, 1});
  Hold(stacks);
  OpenBag();
  const Strings cells = Cells();
  // This has to stop the test on a wrong size, since back() on an empty list is undefined.
  ASSERT_EQ(cells.size(), 9U);
  EXPECT_EQ(cells.back(), "[3498ff]Supply crate[-]");
}

}  // namespace

}  // namespace drossmere::headless
