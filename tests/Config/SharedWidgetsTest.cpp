/*
 * Tests the widgets that several screens share: award cells, DataLayout, the menu and the pointer
 * tips. The fixture edits rows for three items and one corps, then opens the probe screen. Cells
 * are copied from its Cell template into OtherGrid and read back there by path, while the menu has
 * a root of its own.
 */
#include "Config/DataLayout.h"
#include "Config/ItemAward.h"
#include "Config/Looks.h"
#include "Config/Menu.h"
#include "UI/CityMainUI/CityMain.h"
#include "host/Util.h"
#include "host/tables/Units.h"
#include "tests/Host/ProbeTest.h"

namespace drossmere::headless {

namespace {

constexpr int kPlain = 9001;
constexpr int kPiece = 9002;
constexpr int kDebris = 9003;
// This id gets no row in the constructor and stands for an item that the table does not know.
constexpr int kUnknown = 9004;
// The colour of the template's base. Finding it in a filled cell means that the setter left the
// colour alone.
constexpr Color kTemplateColor = Color::Rgb(0x12, 0x34, 0x56);

class SharedWidgetsTest : public ProbeTest {
 protected:
  SharedWidgetsTest() {
    for (const auto& [id, type] : {std::pair{kPlain, ITEMTYPE::Item},
                                   {kPiece, ITEMTYPE::Equip},
                                   {kDebris, ITEMTYPE::Equip_Debris}}) {
      ItemRow& row = EditRow<ItemRow>(id);
      row.Image = Join("item", id);
      row.Type = type;
      // All three items share one quality, so a difference in colour comes from the type or the
      // setter.
      row.Quality = 2;
    }
    EditRow<CorpsRow>(90000).Image = "corps";
    OpenProbe();
  }

  Grid Cells() const { return probe.Find<Grid>("OtherGrid"); }
  Color Background(int cell) const {
    return game.LookOf(Join("OtherGrid/Cell[", cell, "]/item_base")).color;
  }
};

TEST_F(SharedWidgetsTest, TriplesColourOnlyEquipmentAndTakeAnyOtherKindForACorps) {
  // A triple holds the kind, the id and the amount. Kind 1 looks the id up among the items; the 3
  // here takes it for a corps.
  const Int3 awards[]{
      {1, kPlain, 1500}, {1, kPiece, 1}, {1, kDebris, 2}, {3, 90000, 4}, {1, kUnknown, 5}};
  ItemAward::SetAwardItemsByInt3(Cells(), probe.Find("Cell"), awards);
  EXPECT_THAT(game.Column("OtherGrid", "Icon"),
              ElementsAre("item9001", "item9002", "item9003", "", "blank"));
  EXPECT_THAT(game.Column("OtherGrid", "IconCorp"), ElementsAre("", "", "", "corps", ""));
  EXPECT_THAT(game.Column("OtherGrid", "Number"), ElementsAre("1,500", "1", "2", "4", ""));
  EXPECT_THAT(game.Column("OtherGrid", "item_base"),
              ElementsAre("icon_base", "icon_base03", "icon_base", "icon_base", ""));
  EXPECT_EQ(Background(1), kTemplateColor);
  EXPECT_EQ(Background(2), QualityColor(2));
  // The cell shows debris, but filling it by a triple gives it no mark.
  EXPECT_FALSE(game.IsShown("OtherGrid/Cell[3]/DebrisMark"));

  ItemAward::SetAwardItemsByInt2(Cells(), probe.Find("Cell"), std::array{Int2{kPlain, 1}});
  EXPECT_EQ(game.Rows("OtherGrid").size(), 1U);
  // The same plain item kept the template's colour as a triple; as a pair it is coloured by its
  // quality. The four other cells of the first fill are gone.
  EXPECT_EQ(Background(1), QualityColor(2));
}

TEST_F(SharedWidgetsTest, ACellHasOneDebrisMarkExactlyWhileItShowsDebris) {
  const auto cell = AddRow<ItemAward>(Cells(), probe.Find("Cell"));
  // Two debris settings in a row must share one mark. The unknown id after them leaves the cell as
  // it was, so the mark is still shown. A triple then hides it, even for a debris id.
  cell->SetByInt2({kDebris, 1});
  cell->SetByItemID(kDebris, 2);
  cell->SetByInt2({kUnknown, 3});
  EXPECT_EQ(game.Picture("OtherGrid/Cell/DebrisMark"), "puzzlepiece");
  EXPECT_FALSE(game.IsShown("OtherGrid/Cell/DebrisMark[2]"));
  cell->SetByInt3({1, kDebris, 1});
  EXPECT_FALSE(game.IsShown("OtherGrid/Cell/DebrisMark"));
}

TEST_F(SharedWidgetsTest, AnAmountIsRedOnlyInACellThatKnowsItsItem) {
  const auto cell = AddRow<ItemAward>(Cells(), probe.Find("Cell"));
  const auto amount = [this] { return game.Text("OtherGrid/Cell/Number"); };
  // Switching the options on before there is an item must not write anything.
  cell->EnableColor();
  cell->EnableX();
  EXPECT_EQ(amount(), "");
  cell->SetByInt2({kPlain, 2000});
  EXPECT_EQ(amount(), "x2,000");
  // SetByInt2 showed the same amount without red. Through SetByItemID the cell knows which item to
  // compare with the player's stock.
  cell->SetByItemID(kPlain, 2000);
  EXPECT_EQ(amount(), "[ff0000]x2,000");
  SetItem(kPlain, 2000);
  // Leaving out the x also writes the amount anew; as the player now owns all 2000, the red goes
  // as well.
  cell->DisableX();
  EXPECT_EQ(amount(), "2,000");
}

TEST_F(SharedWidgetsTest, DataLayoutShowsPlainDigitsAndItsOwnDebrisMark) {
  const std::vector<Int2> records{{kPlain, 2000}, {kDebris, 1}, {kUnknown, 1}};
  // The two member pointers tell which field of a record is the id and which the amount. The third
  // record's id has no row, so its number stays empty.
  DataLayout::SetByArrayData(Cells(), probe.Find("Cell"), records, TableManager::TableItem(),
                             &Int2::field1, &Int2::field2);
  EXPECT_THAT(game.Column("OtherGrid", "Number"), ElementsAre("2000", "1", ""));
  EXPECT_FALSE(game.IsShown("OtherGrid/Cell[1]/debris"));
  EXPECT_TRUE(game.IsShown("OtherGrid/Cell[2]/debris"));
  EXPECT_EQ(Background(1), QualityColor(2));
}

TEST_F(SharedWidgetsTest, TheMenuHidesBeforeItsActionAndBelongsToTheRun) {
  auto& menu = Get<Menu>();
  menu.Hide();
  // Records whether the menu is still active at the moment the action runs.
  const auto note = [&] { probe.Note(menu.Root().GetActive() ? "shown" : "hidden"); };
  // An empty colour gives a white background, and a row without an action may still be tapped: it
  // just hides the menu.
  const MenuRow rows[]{{"Whisper", "ff0000", note}, {"Cancel", "", nullptr}};
  menu.SetMenu(rows);
  EXPECT_THAT(game.Column("Menu:Panel/Grid", "Label"), ElementsAre("Whisper", "Cancel"));
  EXPECT_EQ(game.LookOf("Menu:Panel/BG").scale.y, 150);
  EXPECT_EQ(game.LookOf("Panel/Grid/Menu1/Background").color, kRed);
  EXPECT_EQ(game.LookOf("Panel/Grid/Menu2/Background").color, kWhite);
  game.Tap("Panel/Grid/Menu1");
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("hidden"));

  // The menu is not closed with the windows and keeps its rows, so Show can bring it back without
  // another SetMenu.
  Host().windows.CloseAll();
  menu.Show();
  game.Tap("Panel/Grid/Menu2");
  EXPECT_FALSE(game.IsShown("Menu:"));
}

TEST_F(SharedWidgetsTest, PointerTipsArePlacedByNumberAndStayUntilTapped) {
  // Tip 13 has no entry and is logged, but its widget is made all the same and is the third one
  // tapped below.
  for (const int tip : {5, 11, 13}) CityMain::ShowHintTips(tip, Cells());
  EXPECT_EQ(game.LookOf("OtherGrid/HintTips[1]/Panel").position, Vector3(-245, -90, -10));
  EXPECT_EQ(game.LookOf("OtherGrid/HintTips[1]/Panel/Other").rotation, Vector3(0, 0, 180));
  EXPECT_EQ(game.LookOf("OtherGrid/HintTips[1]/Panel/Sprite").scale.y, 30 + 24);
  EXPECT_EQ(game.LookOf("OtherGrid/HintTips[2]/Panel/Other").rotation, Vector3(0, 180, 180));
  EXPECT_THAT(game.Errors(), ElementsAre("HintTips has no tip 13"));

  // The third is tapped before the first, because removing the first would move the others down by
  // one. What remains is tip 11.
  game.Tap("OtherGrid/HintTips[3]");
  game.Tap("OtherGrid/HintTips[1]");
  EXPECT_THAT(game.Column("OtherGrid", "Panel/Label"),
              ElementsAre(Util::GetStringManager("ClickHintTips_11")));
}

}  // namespace

}  // namespace drossmere::headless
