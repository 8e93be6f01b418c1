/*
 * Tests the window for one medal of a hero, where items are fed to raise its level and star items
 * spent to raise its grade. Most tests place a medal record on the hero, stock some feed, open the
 * window and compare its labels. Choosing units only projects a result on the screen; Confirm
 * sends the request, and the host's answer changes the record. The display then catches up step by
 * step, and until it has, the buttons answer with prompt 74. Needs are set to 100 experience a
 * level, which keeps the sums in the tests short.
 */
#include "UI/Medal/MedalInfo.h"
#include "headless/state/Equipment.h"
#include "tests/Medal/MedalTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kList = "Panel/List/Scroll/Grid";
constexpr const char* kLevelUp = "Panel/Buttons/LevelUp";
constexpr const char* kConfirm = "Panel/Buttons/Confirm";
constexpr const char* kStarUp = "Panel/Buttons/StarUp";
constexpr int kOre = 40021;     // 50 experience a unit
constexpr int kRibbon = 40014;  // 500

class MedalInfoTest : public MedalTest {
 protected:
  // Medal-type items already in the inventory are removed, so the feed list shows just what a test
  // stocks. Items without a table row are left alone, as their type can't be read.
  MedalInfoTest() {
    SetNeeds(kValour, 100);
    std::erase_if(Store<Inventory>().items, [](const ItemRef& item) {
      return item->Data() && item->Data()->Type == ITEMTYPE::Medal;
    });
  }

  /// A stack of medal-type items; gives its `ItemId`.
  static int Stock(int tableId, int number) {
    SetItem(tableId, number);
    // Reads the last entry of the store, so it counts on SetItem appending a new stack. That suits
    // an id not held yet, which the constructor sees to.
    return Store<Inventory>().items.back()->ItemId;
  }

  // The medal must have been given before, unless the test is about a missing record.
  void OpenDetail(int medalId = kValour) {
    Open<MedalInfo>().Init(kHero, medalId);
    game.Settle();
  }

  // One tap chooses one unit. Taps beyond the stack or the top level are made all the same, which
  // is how tests check that they are refused.
  void Choose(std::string_view card, int times = 1) {
    for (int n = 0; n < times; ++n) game.Tap(Join(kList, "/", card));
  }

  // While units are chosen the label also carries the projected gain, as in "Lv:5+2".
  std::string Level() const { return game.Text("Panel/Info/Lv"); }
  std::string Exp() const { return game.Text("Panel/Info/Exp/Label"); }
  double Bar() const { return game.Fill("Panel/Info/Exp/Bar"); }
};

TEST_F(MedalInfoTest, ShowsTheMedalOfTheHero) {
  Give(kValour, 3, 40, 2);
  OpenDetail();
  EXPECT_EQ(game.Text("Panel/Title"), "Courage Medal");
  EXPECT_EQ(Level(), "Lv:3");
  // 36 x 115 % is 41.4, and the label shows the whole part.
  EXPECT_EQ(game.Text("Panel/Info/Attr"), "Attack +41");  // (20 + 8 x 2) x 115 %
  EXPECT_EQ(game.Text("Panel/Info/Growth"), "Growth per star: 1.5");
  EXPECT_EQ(game.Text("Panel/Info/Card/Star1"), "2");
  EXPECT_FALSE(game.IsShown(kConfirm));
}

// Level and grade have separate tops, 10 and 5, and the four cases cover both below, each alone
// and both reached. A mix-up of the two would show in the middle cases.
TEST_F(MedalInfoTest, TheBarAndTheStarButtonReadMaxEachAtItsOwnTop) {
  struct Case {
    int level;
    int exp;
    int grade;
    const char* shownExp;
    double bar;
    bool topLevel;
    const char* stars;  // held of the star item, against the grade's need
  };
  const Case cases[] = {
      {3, 40, 2, "40/100", 0.4, false, "1/2"},
      {10, 0, 2, "Max", 1, true, "1/2"},
      {4, 0, 5, "0/100", 0, false, "Max"},
      {10, 0, 5, "Max", 1, true, "Max"},
  };
  // One star item held gives the first figure of "1/2"; the second is the need at grade 2.
  SetItem(40101, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(Join("level ", c.level, ", grade ", c.grade));
    // Give appends, so without this the record of the previous case would still be on the hero.
    Hero()->Medals.clear();
    Give(kValour, c.level, c.exp, c.grade);
    OpenDetail();
    EXPECT_EQ(Exp(), c.shownExp);
    EXPECT_DOUBLE_EQ(Bar(), c.bar);
    EXPECT_EQ(game.IsChecked("Panel/Buttons/LevelUp/Max"), c.topLevel);
    EXPECT_EQ(game.Text("Panel/Buttons/StarUp/Label"), c.stars);
  }
}

TEST_F(MedalInfoTest, AtTheTopLevelAndGradeNeitherButtonActs) {
  Give(kValour, 10, 0, 5);
  OpenDetail();
  // At the top the taps must be ignored entirely: no list opens and no question is asked.
  game.Tap(kLevelUp);
  game.Tap(kStarUp);
  EXPECT_FALSE(game.IsShown("Panel/List"));
  EXPECT_THAT(game.Prompts(), IsEmpty());
}

TEST_F(MedalInfoTest, AMissingRecordIsLoggedAndLeavesTheWindowAsItWas) {
  // The three lookups fail one by one: first the hero has no such medal, then the hero is unknown,
  // and last the record's level has no attribute row.
  OpenDetail();
  EXPECT_THAT(game.Errors(), ElementsAre("MedalInfo MedalInfo is null heroid:1   tableId:10000"));
  Get<MedalInfo>().Init(77, kValour);
  EXPECT_THAT(game.Errors(), ElementsAre("MedalInfo HeroData is null 77"));
  // Rows are numbered medal id plus level, so level 42 asks for row 10042, beyond the medal's ten
  // levels.
  Give(kValour, 42);
  Get<MedalInfo>().Init(kHero, kValour);
  EXPECT_THAT(game.Errors(), ElementsAre("MedalInfo medalData is null heroid:1   tableId:10000"));
  // None of the three calls got as far as filling in the title.
  EXPECT_EQ(game.Text("Panel/Title"), "");
}

TEST_F(MedalInfoTest, ChoosingUnitsProjectsTheLevel) {
  Give(kValour, 5, 60);
  const int ore = Stock(kOre, 3);
  Stock(kRibbon, 2);
  OpenDetail();
  game.Tap(kLevelUp);
  EXPECT_TRUE(game.IsShown(kConfirm));
  EXPECT_FALSE(game.IsShown(kLevelUp));
  // The five named feeds come first, in their order.
  EXPECT_THAT(game.Rows(kList), ElementsAre("Item_0_0", "Item_0_3"));

  // The stack holds three units, so the fourth tap changes nothing.
  Choose("Item_0_0", 4);
  EXPECT_EQ(game.Text(Join(kList, "/Item_0_0/Lv")), "3/3");
  EXPECT_EQ(Level(), "Lv:5+2");  // 60 + 150 = 210: two levels, 10 left
  EXPECT_EQ(Exp(), "10/100");
  EXPECT_EQ(game.Text("Panel/Info/Attr"), "Attack +68");  // at level 7

  // Two units taken back leave one: 60 + 50 = 110, which is one level with 10 over.
  game.Tap(Join(kList, "/Item_0_0/DelBtn"));
  game.Tap(Join(kList, "/Item_0_0/DelBtn"));
  EXPECT_EQ(Level(), "Lv:5+1");
  game.Tap(Join(kList, "/Item_0_0/DelBtn"));
  EXPECT_EQ(Level(), "Lv:5");
  EXPECT_EQ(Exp(), "60/100");
  // With nothing chosen there is nothing to take back, so the button goes away.
  EXPECT_FALSE(game.IsShown(Join(kList, "/Item_0_0/DelBtn")));

  Choose("Item_0_0", 2);
  game.Tap(kConfirm);
  // The request names the stack's item id once for each unit, hence the same id twice.
  EXPECT_THAT(game.Requests(), ElementsAre(Join("OnUpgradeMedalLevel(", kHeroId, ", ", kValour,
                                                ", [", ore, ", ", ore, "])")));
  EXPECT_FALSE(game.IsShown("Panel/List"));
  EXPECT_TRUE(game.IsShown(kLevelUp));
}

TEST_F(MedalInfoTest, TheTopLevelStopsTheChoice) {
  Give(kValour, 8, 0);
  Stock(kRibbon, 2);
  OpenDetail();
  game.Tap(kLevelUp);
  // Two levels are missing, 200 experience, and one ribbon brings 500. The gain stops at level 10,
  // the surplus isn't shown, and the second ribbon isn't accepted.
  Choose("Item_0_3", 2);
  EXPECT_EQ(game.Text(Join(kList, "/Item_0_3/Lv")), "1/2") << "refused at the top";
  EXPECT_EQ(Level(), "Lv:8+2");
  EXPECT_EQ(Exp(), "Max");
  EXPECT_TRUE(game.IsChecked("Panel/Buttons/LevelUp/Max"));

  // Taking the ribbon back has to lift the stop as well, or the next choice would be refused.
  game.Tap(Join(kList, "/Item_0_3/DelBtn"));
  EXPECT_EQ(Level(), "Lv:8");
  Choose("Item_0_3");
  EXPECT_EQ(game.Text(Join(kList, "/Item_0_3/Lv")), "1/2");
}

TEST_F(MedalInfoTest, AnAnswerShortOfTheProjectionShowsItsOwnExperienceAndNoTopMark) {
  Give(kValour, 8, 0);
  Stock(kRibbon, 2);
  OpenDetail();
  game.Tap(kLevelUp);
  Choose("Item_0_3", 2);
  ASSERT_EQ(Exp(), "Max");
  HoldAnswers();
  game.Tap(kConfirm);
  // The host's own answer never arrives, so the record can be set by hand to less than the window
  // had projected.
  game.LoseAnswer(0);
  const MedalRef medal = Hero()->GetMedalInfo(kValour);
  medal->Level = 9;
  medal->Exp = 30;
  // Repaints from the record at level 9 with 30 experience. The "Max" and the top mark belonged to
  // the projection and must not survive.
  Get<MedalInfo>().UpdateShow();
  EXPECT_EQ(Exp(), "30/100");
  EXPECT_FALSE(game.IsChecked("Panel/Buttons/LevelUp/Max"));
}

TEST_F(MedalInfoTest, ConfirmingNothingKeepsTheListOpen) {
  Give(kValour);
  Stock(kOre, 1);
  OpenDetail();
  game.Tap(kLevelUp);
  // No unit was chosen, so there is nothing to send and the list stays for the player to choose.
  game.Tap(kConfirm);
  EXPECT_TRUE(game.IsShown("Panel/List"));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(MedalInfoTest, AFeedThatGainsLevelsPlaysAStepForEach) {
  Give(kValour, 2, 50);
  Stock(kOre, 6);
  OpenDetail();
  game.Tap(kLevelUp);
  Choose("Item_0_0", 6);  // 50 + 300: three levels up, 50 left
  game.Tap(kConfirm);
  // The record is already at its final level while the label still shows the old one: only the
  // display is animated.
  ASSERT_EQ(Hero()->GetMedalInfo(kValour)->Level, 5);
  EXPECT_EQ(Level(), "Lv:2");
  // The bar may have started to move, hence the tolerance.
  EXPECT_NEAR(Bar(), 0.5, 0.05);

  // Both buttons are refused while the bar runs, each with its own prompt.
  game.Tap(kLevelUp);
  EXPECT_THAT(game.Prompts(), ElementsAre("74"));
  game.Tap(kStarUp);
  EXPECT_THAT(game.Prompts(), ElementsAre("74"));
  // The first step fills the bar from one half to the end, and only then does the level go up.
  game.Wait(0.55);
  EXPECT_EQ(Level(), "Lv:3");
  game.Wait(2);
  EXPECT_EQ(Level(), "Lv:5");
  // One sound for each level gained, from 2 to 5.
  EXPECT_EQ(game.Sounds(), Strings(3, "PlaySound(\"Art/Sound/medal_lv\", 0, 1)"));
  EXPECT_TRUE(game.IsShown("Panel/Info/Card/LevelEffect"));
  // The last stretch gains no level: the bar runs from empty to the 50 that are left.
  game.Wait(0.55);
  EXPECT_DOUBLE_EQ(Bar(), 0.5);
  game.Tap(kStarUp);
  EXPECT_THAT(game.Prompts(), Not(Contains("74")));
}

TEST_F(MedalInfoTest, AFeedWithoutALevelMovesTheBarOnly) {
  Give(kValour, 2, 10);
  Stock(kOre, 1);
  OpenDetail();
  game.Tap(kLevelUp);
  Choose("Item_0_0");
  game.Tap(kConfirm);
  game.Wait(1);
  // 10 + 50 = 60 of the 100 needed.
  EXPECT_DOUBLE_EQ(Bar(), 0.6);
  EXPECT_EQ(Level(), "Lv:2");
  EXPECT_THAT(game.Sounds(), IsEmpty());
}

TEST_F(MedalInfoTest, OnlyItsOwnFeedIsPlayed) {
  Give(kValour, 2, 10);
  OpenDetail();
  // A repaint that no feed came before must not start the animation. The tap shows it, since a
  // running one would answer with prompt 74.
  Get<MedalInfo>().UpdateShow();
  game.Tap(kLevelUp);
  EXPECT_THAT(game.Prompts(), IsEmpty()) << "no animation runs";
}

TEST_F(MedalInfoTest, ClosingStopsTheBar) {
  Give(kValour, 2, 50);
  Stock(kOre, 6);
  OpenDetail();
  game.Tap(kLevelUp);
  Choose("Item_0_0", 6);
  game.Tap(kConfirm);
  // Closes in the middle of the steps. On the next opening the final level must show at once and
  // the buttons must work.
  game.Tap("Panel/Close");
  EXPECT_FALSE(game.IsOpen(UI_MEDALINFO));
  OpenDetail();
  game.Tap(kLevelUp);
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_EQ(Level(), "Lv:5");
}

TEST_F(MedalInfoTest, StarUpAsksWithTheCostAndTheGrowth) {
  Give(kValour, 4, 0, 2);
  // One star is held where the step takes two. The window still asks, and sends the request after
  // the Yes.
  SetItem(40101, 1);
  OpenDetail();
  game.Tap(kStarUp);
  // Grade 2 to 3 takes 2 stars; growth 1.5 becomes 2.0; attack at level 4 is 44 x 115 %, then x 130
  // %.
  EXPECT_THAT(game.Prompts(),
              ElementsAre("10004(2, Medal star, Courage Medal, 3, 1.5, 2.0, Attack, 50, 57)"));
  game.Yes();
  EXPECT_THAT(game.Requests(),
              ElementsAre(Join("OnUpgradeMedalStar(", kHeroId, ", ", kValour, ")")));
}

TEST_F(MedalInfoTest, TheHostAnswersAStarUpWithTheNewGrade) {
  Give(kValour, 4, 0, 2);
  SetItem(40101, 5);
  OpenDetail();
  game.Tap(kStarUp);
  game.Yes();
  EXPECT_EQ(Hero()->GetMedalInfo(kValour)->StarLv, 3);
  // Five stars less the two that grade 3 costs. The next grade needs three, so the button reads
  // "3/3".
  EXPECT_EQ(DataItem::GetItemCount(40101), 3);
  EXPECT_EQ(game.Text("Panel/Buttons/StarUp/Label"), "3/3");
  EXPECT_EQ(game.Text("Panel/Info/Card/Star1"), "3");
}

}  // namespace

}  // namespace drossmere::headless
