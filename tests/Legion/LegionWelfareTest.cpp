/*
 * Checks how the welfare window sets the levels a legion has reached apart from those still ahead,
 * first in one block of text and then in single rows. The fixture replaces the level table with
 * four levels, and each test sets the legion's level in the shared store before anything is filled
 * from it.
 */
#include "Config/Rows.h"
#include "UI/Legion/Welfare/LegionWelfare.h"
#include "UI/Legion/Welfare/LegionWelfareItem.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionLevels.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kText = "Panel/Scroll/Text";

class LegionWelfareTest : public GameTest {
 protected:
  LegionWelfareTest() {
    // The text has a line for each row of the table, so the table must hold these four levels and
    // no others.
    Table<LegionLevelRow>().Clear();
    for (int level = 1; level <= 4; ++level) {
      LegionLevelRow& row = EditRow<LegionLevelRow>(level);
      row.Level = level;
      row.People = 10 * level;
      row.SpecialEffect = Join("Perk ", level);
    }
  }
};

TEST_F(LegionWelfareTest, ReachedLevelsAreBlackAndTheOthersGrey) {
  DataLegion::Instance().Level = 2;
  Open<LegionWelfare>().Init();
  EXPECT_EQ(game.Text(kText),
            "[000000]Lv.1:Perk 1\n[000000]Lv.2:Perk 2\n[646464]Lv.3:Perk 3\n[646464]Lv.4:Perk 4\n");

  DataLegion::Instance().Level = 4;
  // Filling the window again replaces the text, so no line appears twice.
  Open<LegionWelfare>().Init();
  EXPECT_EQ(game.Text(kText),
            "[000000]Lv.1:Perk 1\n[000000]Lv.2:Perk 2\n[000000]Lv.3:Perk 3\n[000000]Lv.4:Perk 4\n");
  game.Tap("Panel/Bg/Close");
  EXPECT_FALSE(game.IsOpen(UI_LEGIONWELFARE));
}

TEST_F(LegionWelfareTest, ARowSetsAReachedLevelApart) {
  DataLegion::Instance().Level = 2;
  GameUI::openUI(UI_LEGIONWELFARE);
  const Object grid = game.Find("Panel/Scroll");
  // The two levels on either side of the border, the last one reached and the first one ahead.
  for (const int level : {2, 3}) {
    SCOPED_TRACE(level);
    const auto row = AddRow<LegionWelfareItem>(grid, game.Find("Panel/Item"), Join("Row", level));
    row->Init(*Table<LegionLevelRow>().GetElement(level));
    const std::string path = Join("Panel/Scroll/Row", level);
    EXPECT_EQ(game.Text(path + "/Level"), Join("Lv.", level));
    EXPECT_EQ(game.Text(path + "/People"), Join("Members: ", 10 * level));
    EXPECT_EQ(game.Text(path + "/Effect"), Join("Perk ", level));
    EXPECT_EQ(game.IsShown(path + "/Icon"), level == 2);
    EXPECT_EQ(game.LookOf(path + "/Bg").color, level == 2 ? Color::Rgb(186, 255, 184) : kWhite);
  }
}

}  // namespace

}  // namespace drossmere::headless
