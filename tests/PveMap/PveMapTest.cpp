/*
 * Checks the campaign map: how chapters are fetched, opened and slid between, and what its nodes,
 * counters and rewards show. A chapter is asked of the server once and then held, so a page can
 * slide in at once or only after an answer. While a slide runs, both pages exist; at its end the
 * old page goes and the title and page marks are drawn anew. Tests therefore read the row of pages
 * to tell a running slide from a finished one, and wait kSlideSeconds to get from one to the
 * other.
 */
#include "Config/Looks.h"
#include "tests/PveMap/CampaignTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kHubButton = "ButtonTable/Right/Grid/Item_09/Button";
constexpr const char* kPages = "Panel/Tables";
constexpr const char* kPrevious = "Panel/Left/Left";
constexpr const char* kFollowing = "Panel/Right/Right";
constexpr const char* kTitle = "Panel/Top/Tips/Label";
// Waiting this long must bring a slide to its end. If the map's slide grew longer, tests would
// find two pages where they expect one.
constexpr double kSlideSeconds = 0.5;

using PveMapTest = CampaignTest;

TEST_F(PveMapTest, HubAsksForTheHighestChapterOnlyOnce) {
  // Holding the answer shows that the map stays closed until the chapter has come. The second tap
  // on the hub finds the chapter held and asks for nothing.
  HoldAnswers();
  game.Tap(kHubButton);
  EXPECT_THAT(game.Requests(), ElementsAre("AskPveInstanceData(-1)"));
  EXPECT_FALSE(game.IsOpen(UI_PVEMAP));
  HoldAnswers(false);
  EXPECT_THAT(game.Rows(kPages), ElementsAre("Map_3"));

  game.Tap("Panel/TopRight/Close");
  game.Tap(kHubButton);
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(game.Column("Panel/Page", "Label"), ElementsAre("1", "2", "3"));
  EXPECT_EQ(game.Text("Panel/Info/CP/Count"), "20/80");
  EXPECT_EQ(game.Fill("Panel/Info/CP/Slider"), 0.25);
  // Three stages of chapter 3 were won with 3 stars each, and the fourth has none yet: 3 x 3 = 9.
  EXPECT_EQ(game.Text("Panel/Info/Star/Count"), "x9");
}

TEST_F(PveMapTest, AGivenChapterIsOpenedWhenItArrivesAndSlidToWhenHeld) {
  PveMap::OpenIndex(1);
  game.Settle();
  EXPECT_THAT(game.Requests(), ElementsAre("AskPveInstanceData(1)"));
  EXPECT_THAT(game.Rows(kPages), ElementsAre("Map_1"));
  EXPECT_FALSE(game.IsShown(kPrevious));

  game.Tap("Panel/TopRight/Close");
  PveMap::OpenIndex(1);
  game.Settle();
  // Now that chapter 1 is held, the map opens on the highest chapter and slides from there, so
  // both pages are present.
  EXPECT_THAT(game.Rows(kPages), ElementsAre("Map_3", "Map_1"));

  // Neither the player nor the host can start a second slide over it.
  game.Tap(kFollowing);
  Get<PveMap>().Initialize(3);
  game.Wait(kSlideSeconds);
  EXPECT_THAT(game.Rows(kPages), ElementsAre("Map_1"));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(PveMapTest, SlideWaitsForItsChapterAndRedrawsAtItsEnd) {
  EditRow<InstanceRewardRow>(2).Name = "Two";
  EditRow<InstanceRewardRow>(3).Name = "Three";
  OpenMap();
  EXPECT_FALSE(game.IsShown(kFollowing));
  game.Tap(Node(kWon, "/Image"));
  HoldAnswers();
  // The stage window closes as soon as the page is to turn. The second tap falls while the answer
  // is awaited and must not ask again.
  game.Tap(kPrevious);
  game.Tap(kPrevious);
  EXPECT_THAT(game.Requests(), ElementsAre("AskPveInstanceData(2)"));
  EXPECT_FALSE(game.IsOpen(UI_INSTANCE_INFO));

  HoldAnswers(false);
  // The slide has just begun: page 2 is still far out on the left and page 3 is bound for 960 on
  // the right. The button to the following chapter is already there, but the title changes only at
  // the end.
  EXPECT_LT(game.LookOf(Page(2)).position.x, -800);
  EXPECT_EQ(game.TweenOf(Page(3), TweenKind::Position)->to[0], 960);
  EXPECT_TRUE(game.IsShown(kFollowing));
  EXPECT_EQ(game.Text(kTitle), "Three");

  game.Wait(kSlideSeconds);
  EXPECT_THAT(game.Rows(kPages), ElementsAre("Map_2"));
  EXPECT_EQ(game.LookOf(Page(2)).position.x, 0);
  EXPECT_EQ(game.Text(kTitle), "Two");
  EXPECT_EQ(game.LookOf("Panel/Page/PageItem[2]/Sprite").color.a, 1);
  EXPECT_EQ(game.LookOf("Panel/Page/PageItem[3]/Sprite").color.a, 0.5);
}

TEST_F(PveMapTest, AnswerToAClosedMapDoesNotSlideALaterOne) {
  OpenMap();
  HoldAnswers();
  game.Tap(kPrevious);
  // The request outlives the map that sent it. Its answer is still stored, as ContainsInfo shows,
  // but the map opened since stays on chapter 3 until its own button is tapped.
  game.Tap("Panel/TopRight/Close");
  game.Tap(kHubButton);
  HoldAnswers(false);
  EXPECT_THAT(game.Rows(kPages), ElementsAre("Map_3"));
  EXPECT_TRUE(DataPveMap::ContainsInfo(2));
  game.Tap(kPrevious);
  EXPECT_THAT(game.Rows(kPages), ElementsAre("Map_3", "Map_2"));
}

TEST_F(PveMapTest, LongDragsTurnThePageWithinTheChaptersReached) {
  OpenMap();
  int shown = 3;
  // A drag must be longer than 30 to turn the page, and a positive one leads to the chapter
  // before. From 3, -31 finds no later chapter and 30 is too short, while 31 leads to 2; at
  // chapter 1, another 31 changes nothing.
  for (const auto& [step, chapter] :
       {std::pair{-31, 3}, {30, 3}, {31, 2}, {-30, 2}, {31, 1}, {31, 1}, {-31, 2}}) {
    game.Drag(Page(shown), step, 0);
    game.Wait(kSlideSeconds);
    // Stops the test on a wrong page, since the next drag takes hold of the page named by shown.
    ASSERT_THAT(game.Rows(kPages), ElementsAre(Join("Map_", chapter))) << step;
    shown = chapter;
  }
}

TEST_F(PveMapTest, NodesShowTheirProgress) {
  ReachStage(kWon).starCount = 2;
  EditRow<InstanceRow>(kWon).Pos = {-70, 15};
  OpenMap();
  EXPECT_EQ(game.LookOf(Node(kWon)).position, Vector3(-70, 15));
  EXPECT_THAT(game.Column(Node(kWon, "/Grid"), ""), ElementsAre("Star1", "Star1", "Star0"));
  EXPECT_EQ(game.Picture(Node(kWon, "/Image/Enemy1")), "pve_anniu_tongguo01");
  EXPECT_EQ(game.Picture(Node(kNext, "/Image/Enemy2")), "pve_anniu_dangqian02");
  // A node's number is its place in the chapter counted from 1, one picture to a digit: 30003
  // gives 4, and 30009 gives 10, drawn as 1 and 0.
  EXPECT_THAT(game.Column(Node(kNext, "/Image/NumGrid"), ""), ElementsAre("meishuzi_4"));
  EXPECT_THAT(game.Column(Node(kBoss, "/Image/NumGrid"), ""),
              ElementsAre("meishuzi_1", "meishuzi_0"));

  // The boss has not been reached: it is black, shows neither attempts nor stars, and cannot be
  // tapped.
  EXPECT_EQ(game.LookOf(Node(kBoss, "/Image/Boss")).color, kBlack);
  EXPECT_FALSE(game.IsShown(Node(kBoss, "/ZhuanPan")));
  EXPECT_FALSE(game.IsShown(Node(kBoss, "/Grid")));
  EXPECT_THAT(game.Controls(), Not(Contains(game.Find(Node(kBoss, "/Image")))));

  // A single star is enough to turn the picture of the current stage into that of a won one.
  ReachStage(kNext).starCount = 1;
  OpenMap();
  EXPECT_EQ(game.Picture(Node(kNext, "/Image/Enemy2")), "pve_anniu_tongguo02");
}

TEST_F(PveMapTest, BossIsTheStageWhoseLimitIsAMultipleOfFive) {
  ReachStage(kBoss).count = 2;
  std::vector<Int2> drops{gold, NewItem("plain", ITEMTYPE::Item),
                          NewItem("part", ITEMTYPE::Equip_Debris, 3)};
  for (const char* name : {"a", "b", "c", "d", "e"})
    drops.push_back(NewItem(name, ITEMTYPE::Equip));
  InstanceRow& boss = EditRow<InstanceRow>(kBoss);
  boss.DropOut = NewDropList(drops);
  const std::string cells = Page(3) + "/OutInfo/Grid";

  // An invalid limit and 3 both make an ordinary stage, with no boss picture, no attempts and no
  // drops on the page.
  for (const int limit : {kInvalidInt32, 3}) {
    boss.MaxCount = limit;
    OpenMap();
    EXPECT_FALSE(game.IsShown(Node(kBoss, "/Image/Boss")));
    EXPECT_FALSE(game.IsShown(Node(kBoss, "/ZhuanPan")));
    EXPECT_THAT(game.Rows(cells), IsEmpty());
  }

  boss.MaxCount = 10;
  OpenMap();
  // A limit of 10 makes it a boss, and 2 of the attempts are used: 10 - 2 = 8.
  EXPECT_EQ(game.Text(Node(kBoss, "/ZhuanPan/Label")), "Attempts left: 8");
  EXPECT_EQ(game.LookOf(Node(kBoss)).scale.x, 1.2);
  // Gold and the plain item are passed over, and the list stops at five, so e is dropped. Only the
  // part carries the puzzle mark.
  EXPECT_THAT(game.Column(cells, "Icon"), ElementsAre("part", "a", "b", "c", "d"));
  EXPECT_THAT(game.Column(cells, "Top"), ElementsAre("puzzlepiece", "", "", "", ""));
  EXPECT_EQ(game.LookOf(cells + "/Item/Bg").color, QualityColor(3));

  game.Tap(Node(kBoss, "/Image"));
  EXPECT_FALSE(game.IsShown(cells));
  game.Tap("Panel/TopRight/Close");
  EXPECT_FALSE(game.IsOpen(UI_INSTANCE_INFO));
}

TEST_F(PveMapTest, MissingRowsAndRecordsLeaveNodesOut) {
  // Three won stages keep their records but lose their rows, so their nodes are left out. Only the
  // row put back has a node.
  Table<InstanceRow>().Clear();
  EditRow<InstanceRow>(kNext);
  OpenMap();
  EXPECT_THAT(game.Rows(Page(3) + "/Tables"), ElementsAre("instanceItem30003"));

  // Initialize goes to the chapter without asking the server, and chapter 2 was never sent. The
  // error comes at the call and once more when the slide ends, and the stars of chapter 3 stay in
  // place.
  Get<PveMap>().Initialize(2);
  EXPECT_THAT(game.Errors(), ElementsAre("LevelInfo is null 2"));
  game.Wait(kSlideSeconds);
  EXPECT_THAT(game.Errors(), ElementsAre("LevelInfo is null 2"));
  EXPECT_THAT(game.Rows(Page(2) + "/Tables"), IsEmpty());
  EXPECT_EQ(game.Text("Panel/Info/Star/Count"), "x9");
}

TEST_F(PveMapTest, CountdownRunsOnlyBelowTheCap) {
  OpenMap();
  campaign.CpTimeCallBack.Start(90);
  game.Wait(30);
  EXPECT_EQ(game.Text("Panel/Info/CP/Time"), "00:01:00");

  // At 80 of 80 there is nothing to wait for: opening the map blanks the time and also ends the
  // running timer.
  CounterOf(Counter::Stamina).count = 80;
  OpenMap();
  EXPECT_EQ(game.Text("Panel/Info/CP/Time"), "");
  EXPECT_TRUE(campaign.CpTimeCallBack.IsOver());
}

TEST_F(PveMapTest, BuyingStaminaTakesAPurchaseAConfirmationAndADrink) {
  SetItem(ITEM_ID::CP_DRINK, 0);
  OpenMap();
  game.Tap("Panel/Info/BuyCP");
  EXPECT_THAT(game.Prompts(), ElementsAre("10006(1 Field rations, 2, 5)"));
  game.Yes();
  game.Yes();  // Buying the missing drink does not go on to the purchase.
  game.Tap("Panel/Info/BuyCP");
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap("Panel/Info/BuyCP");
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("BuyCpCount()"));
  EXPECT_GT(player.Cp(), 20);
  EXPECT_EQ(game.Text("Panel/Info/CP/Count"), "20/80");

  game.Prompts();
  // Without a purchase left, the refusal comes in place of the question.
  CounterOf(Counter::StaminaPurchasesLeft).count = 0;
  game.Tap("Panel/Info/BuyCP");
  EXPECT_THAT(game.Prompts(), ElementsAre("110006"));
}

TEST_F(PveMapTest, EarnedTiersCanBeClaimedOnce) {
  int stars = 0;
  for (StarRewardTier& tier : EditRow<InstanceRewardRow>(3).item) {
    // Gives tiers at 3, 6, 9, 12 and 15 stars, worth 300 to 1500 money. With 9 stars the first
    // three are earned.
    stars += 3;
    tier = {stars, {ITEM_ID::MONEY, stars * 100}, {8, 1}};
  }
  // The bit's number is the tier's, counted from 1, so this marks tier 2 as claimed. Tiers 1 and 3
  // remain, hence the 2 on the badge.
  Store<Campaign>().claimedTiers[3] = 1 << 2;
  SetItem(ITEM_ID::MONEY, 0);
  const auto tier = [](int number, const char* child) {
    return Join("Panel/Items/Grid/AwardItem", number, "/", child);
  };
  OpenMap();
  EXPECT_EQ(game.Text("Panel/Info/Star/Num/Label"), "2");
  game.Tap("Panel/Info/Star");
  EXPECT_THAT(game.Column("Panel/Items/Grid", "NeedStar/Label"),
              ElementsAre("3", "6", "9", "12", "15"));
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(game.IsChecked(tier(number, "Already")), number == 2);
    EXPECT_EQ(game.Widget<ButtonState>(tier(number, "Get")).enabled, number == 1 || number == 3);
    // Grey means not yet earned. Tier 2 cannot be claimed any more either, but keeps its full
    // colour.
    EXPECT_EQ(game.LookOf(tier(number, "Get/Background")).color.r, number > 3 ? 0.5 : 1);
  }

  game.Tap(tier(3, "Get"));
  game.Tap(tier(3, "Get"));
  // Both taps reach the server, yet the money of tier 3, 9 x 100, is paid once.
  EXPECT_THAT(game.Requests(), ElementsAre("ExchangeAward(3, 3)", "ExchangeAward(3, 3)"));
  EXPECT_EQ(player.Money(), 900);
  game.Back();
  EXPECT_THAT(game.PlatformCalls(), ElementsAre("OnCloseTouch()", "OnOpenTouch()"));
  EXPECT_EQ(game.Text("Panel/Info/Star/Num/Label"), "1");
}

TEST_F(PveMapTest, BattleChoiceLeadsToTheMapOrToMatching) {
  game.Show(UI_BATTLESEL);
  game.Tap("Panel/Left/PveBtn");
  EXPECT_THAT(game.Requests(), ElementsAre("AskPveInstanceData(-1)"));
  // Closing the map uncovers the choice of battle, which is still open. Going on to matching is
  // what closes it.
  game.Tap("UI_PVEMAP:Panel/TopRight/Close");
  game.Tap("Panel/Right/PvpBtn");
  EXPECT_TRUE(game.IsOpen(UI_PVP));
  EXPECT_FALSE(game.IsOpen(UI_BATTLESEL));
}

}  // namespace

}  // namespace drossmere::headless
