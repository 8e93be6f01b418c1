/*
 * Checks the windows that announce a new level, rank, VIP level or legion level, or the opening of
 * the bounties. A test sets the state as it is before the change and lets game.Cause bring the
 * change about, so the expected texts name the value after it: level 7 is set and level 8 is
 * announced. Windows are left open between two causes on purpose, to show that the later news
 * clears away the earlier.
 */
#include "UI/Popups/LevelUp.h"
#include "headless/state/Shell.h"
#include "host/stores/ChangeAttribute.h"
#include "host/stores/DataLegion.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kHints = "Panel/Hints/Grid";
constexpr const char* kNews = "Panel/Parent";

class PopupsTest : public GameTest {
 protected:
  /// Gives a level one hint of each of these types, in place of its own.
  static void SetHints(int level, std::initializer_list<int> types) {
    // The assignment empties the level's list and yields that same list, so ids refers to the
    // stored one and the loop fills it in place.
    std::vector<int>& ids = Store<Growth>().hintsByLevel[level] = {};
    for (const int type : types) {
      // A hint's row follows from its type, type 5 being row 105. Levels given the same type
      // therefore share a row, and what a test writes to row 100 holds for each of them.
      ids.push_back(100 + type);
      EditRow<LevelHintRow>(ids.back()).Type = LevelHintRow::Kind{type};
    }
  }

  bool HintsScroll() const { return game.Widget<ScrollState>("Panel/Hints").scrolls; }
};

TEST_F(PopupsTest, LevelUpShowsItsStaminaAndARowOfTheRightKindForEachHint) {
  player.Level = 7;
  EditRow<ExpRow>(8).cp_reward = 13;
  SetHints(8, {5, 4, 3, 2, 1, 0});
  // BuildItem shows the NewLevel, 3, and not the Level, 2. Row 101 is given a NewLevel but no
  // Level, and its CorpsItem shows neither.
  EditRow<LevelHintRow>(100).Level = 2;
  EditRow<LevelHintRow>(100).NewLevel = 3;
  EditRow<LevelHintRow>(101).NewLevel = 3;
  game.Cause("level-up");

  EXPECT_EQ(game.Text("Panel/Bg/TitleText"), "You have reached level 8!");
  EXPECT_EQ(game.Text("Panel/Label"), "Your reward: 13 stamina");
  EXPECT_THAT(game.Rows(kHints), ElementsAre("NewImage3", "PlaneItem", "TechItem", "FuncItem",
                                             "CorpsItem", "BuildItem"));
  EXPECT_EQ(game.Text("Panel/Hints/Grid/BuildItem/Level"), "level 3");
  EXPECT_FALSE(game.IsShown("Panel/Hints/Grid/CorpsItem/Level"));
  EXPECT_TRUE(HintsScroll());

  // The first level-up has brought the player to 8, so the next one reads the hints of 9. Three
  // rows must replace the six, and the list stops scrolling.
  SetHints(9, {0, 1, 3});
  game.Cause("level-up");
  EXPECT_EQ(game.Rows(kHints).size(), 3U);
  EXPECT_FALSE(HintsScroll());
}

TEST_F(PopupsTest, LevelUpPassesOverMissingRows) {
  SetHints(99, {1});
  // SetHints has created row 101; this puts 999, which has no row, in front of it. The unknown
  // hint is skipped without losing the one after it, and a level without a reward row gives 0
  // stamina.
  Store<Growth>().hintsByLevel[99] = {999, 101};
  Open<LevelUp>().Initialize(99);
  EXPECT_EQ(game.Text("Panel/Label"), "Your reward: 0 stamina");
  EXPECT_THAT(game.Rows(kHints), ElementsAre("CorpsItem"));
}

TEST_F(PopupsTest, OnlyAPromotionIsGoodNewsWithASound) {
  // From rank 2 the fall leads to 1, whose description is added to the text, and the rise leads
  // back to 2. BG2 goes with the bad news and BG1 with the good.
  player.Rank = 2;
  game.Cause("rank down");
  EXPECT_EQ(game.Text("Panel/Parent/Label"),
            "You are demoted to Private. " + TableManager::TableRank().GetElement(1)->miaoshu);
  EXPECT_THAT(game.Rows("Panel"), ElementsAre("BG2", "Parent", "Caption"));
  EXPECT_THAT(game.Sounds(), IsEmpty());

  game.Cause("rank up");
  EXPECT_EQ(game.Picture("Panel/Parent/Sprite"), "rank_corporal");
  EXPECT_THAT(game.Text("Panel/Parent/Label"), HasSubstr("promoted to Corporal"));
  EXPECT_THAT(game.Rows("Panel"), ElementsAre("BG1", "Parent", "Caption"));
  EXPECT_THAT(game.Sounds(), ElementsAre(HasSubstr("Art/Sound/user_lv")));

  game.Tap("Panel");
  EXPECT_FALSE(game.IsOpen(UI_INFORMATION));
}

TEST_F(PopupsTest, EachAnnouncementReplacesTheOneBefore) {
  player.VipLevel = 1;
  EditRow<VipRow>(2).RightsCount = 9;
  DataLegion::Instance().Level = 6;

  game.Cause("rank down");
  game.Cause("vip-up");
  EXPECT_THAT(game.Column(kNews, ""),
              ElementsAre("You have reached VIP level 2!", "You now enjoy 9 privileges."));
  EXPECT_FALSE(game.IsShown("Panel/BG2"));
  // The flag that a VIP level is waiting to be announced must be down once it has been shown.
  EXPECT_FALSE(ChangeAttribute::Instance().IsVipLevel);

  game.Cause("legion-up");
  EXPECT_THAT(game.Column(kNews, ""), ElementsAre("Your legion has reached level 7!"));
  game.Cause("bounties-open");
  EXPECT_THAT(game.Column(kNews, ""), ElementsAre("The bounty stages are open!"));
}

}  // namespace

}  // namespace drossmere::headless
