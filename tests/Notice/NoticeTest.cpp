/*
 * Checks how the notice window lays out its list: where rows stand, how tall they are, how their
 * colours alternate and when the list can be dragged. Tests fill the notice store first and open
 * the window afterwards, because the rows are built from the store on opening. Positions and
 * colours are read from the object tree, as the texts alone don't show them.
 */
#include "headless/engine/Node.h"
#include "host/stores/NoticeAttribute.h"
#include "host/stores/ValueAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kList = "Panel/Scroll/List";

class NoticeTest : public GameTest {
 protected:
  // Goes through the button in the chat, as a player would, because that way also clears the count
  // of unseen notices, which one test checks.
  void OpenNotices() {
    game.Tap("Chat/Panel/Grid/2_GongGao/Button");
    game.Settle();
  }

  /// The height of what the list shows at once.
  static void SetVisibleHeight(double height) {
    // Changes the scroll widget's state directly. The window takes it into account the next time
    // it is shown.
    Host().tree.Widget<ScrollState>(Panel())->height = height;
  }

  static ScrollPanel Panel() {
    return Host().windows.RootOf(UI_NOTICE).FindChild<ScrollPanel>("Panel/Scroll");
  }

  static bool CanDrag() { return Panel().IsDragEnabled(); }

  // Returns the row objects in tree order, for tests that need their positions and parts and not
  // just their names.
  std::vector<Object> Rows() const {
    std::vector<Object> rows;
    for (const Object row : Host().tree.Children(game.Find(kList))) rows.push_back(row);
    return rows;
  }

  NoticeAttribute& notices = NoticeAttribute::Instance();
};

TEST_F(NoticeTest, RowsStandOneUnderTheOtherByTheHeightOfTheirBodies) {
  notices.Notices = {{1, "Maintenance", "Line one\nLine two"}, {2, "Raid season", "A\nB\nC\nD"}};
  OpenNotices();
  EXPECT_EQ(ValueAttribute::Instance().NoticeValue.Get(), 0) << "the hub marks them seen";
  EXPECT_THAT(game.Column(kList, "Title"), ElementsAre("Maintenance", "Raid season"));
  const std::vector<Object> rows = Rows();
  ASSERT_EQ(rows.size(), 2U);
  const Object first = rows[0];
  const Object second = rows[1];
  // Bodies of 48 and 96 make rows of 113 and 161, with 25 between.
  EXPECT_EQ(first.GetLocalPosition().y, 0);
  // The second row starts below the first one's 113 and the gap of 25.
  EXPECT_EQ(second.GetLocalPosition().y, -138);
  // A row is its body plus 65: 48 gives 113 and 96 gives 161. The background carries this height
  // in its x scale, and the two rows use different backgrounds.
  EXPECT_EQ(first.FindChild("Bg1").GetLocalScale().x, 113);
  EXPECT_EQ(second.FindChild("Bg2").GetLocalScale().x, 161);
  EXPECT_FALSE(game.IsShown("Panel/Item")) << "the template";
  // The rows end 324 below the top. Opening an open window shows it again.
  for (const auto& [height, draggable] : {std::pair{324.0, false}, {323.0, true}}) {
    // Set before the window is shown again, since that is when dragging is decided. The end at 324
    // includes a gap after the last row: 113 + 25 + 161 + 25. A view of exactly that height needs
    // no dragging, one less does.
    SetVisibleHeight(height);
    GameUI::openUI(UI_NOTICE);
    game.Settle();
    EXPECT_EQ(CanDrag(), draggable) << height;
  }

  GameUI::closeUI(UI_NOTICE);
  notices.Notices = {{3, "Heroes", "Two new heroes."}};
  OpenNotices();
  EXPECT_THAT(game.Column(kList, "Title"), ElementsAre("Heroes")) << "the earlier rows are gone";
}

TEST_F(NoticeTest, TheOrnamentsTakeThreeColoursInTurn) {
  // Four notices are the fewest that show the turn coming round, with the fourth row coloured like
  // the first.
  notices.Notices = {{1, "A", "a"}, {2, "B", "b"}, {3, "C", "c"}, {4, "D", "d"}};
  OpenNotices();
  std::vector<Color> colors;
  for (const Object row : Rows()) {
    EXPECT_EQ(Host().tree.Find(row.FindChild("Title/Left"))->look.color,
              Host().tree.Find(row.FindChild("Title/Right"))->look.color);
    colors.push_back(Host().tree.Find(row.FindChild("Title/Left"))->look.color);
  }
  // Stops the test here if a row is missing, as the checks below read by index.
  ASSERT_EQ(colors.size(), 4U);
  EXPECT_NE(colors[0], colors[1]);
  EXPECT_NE(colors[1], colors[2]);
  EXPECT_NE(colors[0], colors[2]);
  EXPECT_EQ(colors[3], colors[0]);
}

TEST_F(NoticeTest, WithoutNoticesTheListIsEmptyAndStill) {
  notices.Notices.clear();
  OpenNotices();
  EXPECT_THAT(game.Rows(kList), IsEmpty());
  // With no rows there is nothing to scroll to, so dragging is off.
  EXPECT_FALSE(CanDrag());
}

}  // namespace

}  // namespace drossmere::headless
