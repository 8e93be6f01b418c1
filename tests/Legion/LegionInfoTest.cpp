/*
 * Checks the hub window's information tab: the legion's figures, the donations, the notice and who
 * may edit it, and the switch to the members and shop tabs. The fixture fixes the donation price
 * and reward for the player's level, then tests set coins, counters or posts in the host's state,
 * open the hub and compare labels and requests. State that a test changes after the opening is
 * shown by calling InitDonate or Init again. Reading the requests or prompts empties their log, so
 * each expectation covers just the steps since the last reading.
 */
#include "UI/Legion/LegionInfo.h"
#include "UI/Legion/LegionUI.h"
#include "headless/engine/Touch.h"
#include "headless/state/Legion.h"
#include "host/stores/DataLegion.h"
#include "host/tables/Legion.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr std::string_view kCoins = "Panel/Info/Donate/Buttons/Money";
constexpr std::string_view kGoods = "Panel/Info/Donate/Buttons/Goods";
constexpr std::string_view kNotice = "Panel/Info/Notice/Scroll/Input";
constexpr std::string_view kSend = "Panel/Info/Notice/Send";

class LegionInfoTest : public GameTest {
 protected:
  // The row is keyed by the level the player has at construction, so donation tests must not
  // change that level before opening the hub.
  LegionInfoTest() {
    // 2,500 coins for the day's first donation, 30 contribution for each.
    EditRow<LegionPlayerExpRow>(player.Level) = {player.Level, 2500, 30};
  }

  void OpenHub() {
    game.Show(UI_LEGIONUI);
    // The result is dropped on purpose: reading the log empties it, and tests then see only what
    // their own taps send.
    game.Requests();
  }

  static void SetDonations(int done, int allowed) {
    CounterOf(Counter::LegionCoinDonations) = {done, allowed};
  }

  static void SetOwnPost(LegionPost post) { OwnMate()->post = post; }

  DataLegion& legion = DataLegion::Instance();
};

TEST_F(LegionInfoTest, ShowsTheLegionsFiguresAndItsNotice) {
  OpenHub();
  EXPECT_EQ(game.Text("Panel/Info/Figures/Name"), "Legion: Grey Wardens");
  EXPECT_EQ(game.Text("Panel/Info/Figures/Boss"), "Leader: Corwin Ashdown");
  EXPECT_EQ(game.Text("Panel/Info/Figures/Level/Value"), "4");
  EXPECT_EQ(game.Text("Panel/Info/Figures/Money/Value"), "12600/18000");
  EXPECT_EQ(game.Widget<InputState>(kNotice).text, legion.Title);
  EXPECT_EQ(game.Text("Panel/Info/Welfare/Label"), "Welfare waiting to be claimed: 3");
}

TEST_F(LegionInfoTest, AtTheTopLevelTheBarIsFullOnTheLevelBelow) {
  // The level equals the number of rows in the table, ten here, which is what makes it the top
  // level. With no next level to fund, the bar takes its goal from the row below and shows it as
  // reached.
  legion.Level = static_cast<int>(TableManager::TableLegion().Count());
  OpenHub();
  EXPECT_EQ(game.Text("Panel/Info/Figures/Level/Value"), "10(MAX)");
  EXPECT_EQ(game.Text("Panel/Info/Figures/Money/Value"), "120000/120000");
}

TEST_F(LegionInfoTest, AtTheTopLevelWithoutALevelBelowOnlyTheFundsStayAsTheyWere) {
  // One row is left, so level 1 is the top level and there is no level 0 to take a goal from. The
  // level label is still filled, while the funds label keeps its empty text.
  Table<LegionRow>().Clear();
  EditRow<LegionRow>(1).People = 20;
  legion.Level = 1;
  OpenHub();
  EXPECT_EQ(game.Text("Panel/Info/Figures/Level/Value"), "1(MAX)");
  EXPECT_EQ(game.Text("Panel/Info/Figures/Money/Value"), "");
}

TEST_F(LegionInfoTest, AMissingLevelRowLeavesTheFiguresAsTheyWere) {
  // Level 40 has no row in the ten-row table, so neither label is written.
  legion.Level = 40;
  OpenHub();
  EXPECT_EQ(game.Text("Panel/Info/Figures/Level/Value"), "");
  EXPECT_EQ(game.Text("Panel/Info/Figures/Money/Value"), "");
}

TEST_F(LegionInfoTest, EachCoinDonationOfTheDayCostsTwiceTheOneBefore) {
  // Three donations are done, so the price is 2500 doubled three times: 5000, 10000, 20000. With
  // 19999 coins, one too few, it is shown in red.
  SetDonations(3, 5);
  SetItem(ITEM_ID::MONEY, 19999);
  OpenHub();
  EXPECT_EQ(game.Text(Join(kCoins, "/Cost")), "[ff0000]20000");
  EXPECT_EQ(game.Text("Panel/Info/Donate/Count"), "Coin donations today: 3/5");
  EXPECT_EQ(game.Text("Panel/Info/Donate/Reward"), "Each donation earns 30 contribution");

  // Having exactly the price is enough. The stock was edited behind the window, so InitDonate
  // draws the donations again.
  SetItem(ITEM_ID::MONEY, 20000);
  Get<LegionInfo>().InitDonate();
  EXPECT_EQ(game.Text(Join(kCoins, "/Cost")), "20000");
}

TEST_F(LegionInfoTest, AfterTheDaysLastCoinDonationOnlySuppliesAreOffered) {
  // The fifth and last donation of the day costs 2500 doubled four times, 40000, which is what the
  // coin count at the end subtracts.
  SetDonations(4, 5);
  OpenHub();
  game.Tap(kCoins);
  EXPECT_THAT(game.Requests(), ElementsAre("DonateMoney()"));
  game.Settle();
  EXPECT_FALSE(game.IsShown(kCoins));
  EXPECT_TRUE(game.IsShown(kGoods));
  EXPECT_EQ(game.LookOf(kGoods).position, game.LookOf(kCoins).position)
      << "the supplies take the coins' place";
  EXPECT_EQ(game.Text("Panel/Info/Donate/Count"), "Coin donations today: 5/5");
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::MONEY), 64000 - 40000);
}

TEST_F(LegionInfoTest, QuickTapsWhileTheAnswerIsLateDonateOnceAtThePriceShown) {
  SetDonations(0, 5);
  // The coins would cover all three taps at rising prices (2500 + 5000 + 10000 = 17500), so a
  // shortage cannot be what stops the second and third.
  SetItem(ITEM_ID::MONEY, 100000);
  OpenHub();
  TapWhileAnswersAreHeld(kCoins, 3);
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::MONEY), 100000 - 2500);
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));
  // One donation adds its 30 to the funds, 12600 to 12630, and doubles the next price from 2500 to
  // 5000.
  EXPECT_EQ(game.Text("Panel/Info/Figures/Money/Value"), "12630/18000");
  EXPECT_EQ(game.Text(Join(kCoins, "/Cost")), "5000");
  EXPECT_EQ(game.Text("Panel/Info/Donate/Count"), "Coin donations today: 1/5");
}

TEST_F(LegionInfoTest, ACoinDonationGoesOnceTheMissingCoinsAreBought) {
  SetItem(ITEM_ID::MONEY, 100);
  OpenHub();
  // With 100 coins the tap brings up the offer to buy the rest and sends nothing until it is
  // accepted.
  game.Tap(kCoins);
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Yes();
  // Contains leaves room for the requests of the purchase itself beside the donation.
  EXPECT_THAT(game.Requests(), Contains("DonateMoney()"));
}

TEST_F(LegionInfoTest, SuppliesAreDonatedAtOnceOrOfferedForGold) {
  OpenHub();
  game.Tap(kGoods);
  EXPECT_THAT(game.Requests(), ElementsAre("DonateGoods()"));
  game.Settle();
  // The label reads as supplies held over supplies needed: 3/1 after the donation, and 0/1 in red
  // once none are left.
  EXPECT_EQ(game.Text(Join(kGoods, "/Count")), "3/1");

  SetItem(ITEM_ID::LEGION_GOODS, 0);
  Get<LegionInfo>().InitDonate();
  EXPECT_EQ(game.Text(Join(kGoods, "/Count")), "[ff0000]0/1");
  game.Tap(kGoods);
  EXPECT_THAT(game.Prompts(), ElementsAre("110303(20)"));
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  // Confirming asks for the supplies through the shortfall offer; no donation follows the buy.
  game.Tap(kGoods);
  game.Yes();
  game.Yes();
  EXPECT_THAT(game.Requests(), Not(Contains("DonateGoods()")));
}

TEST_F(LegionInfoTest, WithoutADonationRowTheDonationsStayAsTheyWereAndSendNothing) {
  // Takes away the row that the fixture wrote. Without it there is no price, the label stays
  // empty, and both buttons do nothing, not even prompt.
  Table<LegionPlayerExpRow>().Clear();
  OpenHub();
  EXPECT_EQ(game.Text(Join(kCoins, "/Cost")), "");
  game.Tap(kCoins);
  game.Tap(kGoods);
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(game.Prompts(), IsEmpty());
}

TEST_F(LegionInfoTest, OnlyTheLeaderAndOfficersEditTheNotice) {
  const struct {
    LegionPost post;
    bool edits;
  } cases[]{{LegionPost::Leader, true},
            {LegionPost::Officer, true},
            {LegionPost::Elite, false},
            {LegionPost::Member, false}};
  for (const auto& [post, edits] : cases) {
    SCOPED_TRACE(static_cast<int>(post));
    SetOwnPost(post);
    OpenHub();
    // The hub is not closed between the rounds, so Init is called to apply the new post to the
    // field and the Send button.
    Get<LegionInfo>().Init();
    EXPECT_EQ(Touch::IsEnabled(game.Find(kNotice)), edits);
    EXPECT_EQ(game.IsShown(kSend), edits);
    EXPECT_EQ(Get<LegionInfo>().OnCheckInput(), edits);
  }
}

TEST_F(LegionInfoTest, TheNoticeIsSentAsTypedAndTheSendChecksThePostAgain) {
  OpenHub();
  // An empty notice is a valid one and goes out as an empty string.
  game.Type(kNotice, "");
  game.Tap(kSend);
  EXPECT_THAT(game.Requests(), ElementsAre("SetLegionTitle(\"\")"));
  game.Settle();

  game.Type(kNotice, "Shields up tonight");
  // Send was drawn while the post still allowed it. Its tap reads the post again, so the demoted
  // player's notice is not sent.
  SetOwnPost(LegionPost::Elite);
  game.Tap(kSend);
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(LegionInfoTest, ANoticeTallerThanItsAreaScrollsToItsEnd) {
  OpenHub();
  const auto& area = game.Widget<ScrollState>("Panel/Info/Notice/Scroll");
  EXPECT_FALSE(area.scrolls);
  // Seven lines overflow the area and six fit. On overflow the amount is 1, the end of the text,
  // so the line being typed stays in view.
  game.Type(kNotice, "1\n2\n3\n4\n5\n6\n7");
  EXPECT_TRUE(area.scrolls);
  EXPECT_EQ(area.amount, 1);
  game.Type(kNotice, "1\n2\n3\n4\n5\n6");
  EXPECT_FALSE(area.scrolls);
}

TEST_F(LegionInfoTest, TheMembersTabAsksOnlyWhenTheStoreHasNoMembers) {
  GameUI::openUI(UI_LEGIONUI);
  game.Settle();
  game.Tap("Panel/Tabs/Peoples");
  EXPECT_THAT(game.Requests(), ElementsAre("LegionPeoples()"));
  game.Settle();
  EXPECT_EQ(game.Rows("Panel/Peoples/Scroll/Grid").size(), 12U);

  // On the second visit the store already has the members, so nothing is asked and the twelve rows
  // are not added twice.
  game.Tap("Panel/Tabs/Info");
  game.Tap("Panel/Tabs/Peoples");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_EQ(game.Rows("Panel/Peoples/Scroll/Grid").size(), 12U);
}

TEST_F(LegionInfoTest, TheShopTabWaitsForLevelFifteen) {
  OpenHub();
  // Set after the opening: the limit is compared with the level at the moment of the tap. At 14
  // the Info tab is selected again, and 15 is enough.
  player.Level = 14;
  game.Tap("Panel/Tabs/Shop");
  EXPECT_THAT(game.Prompts(), ElementsAre("110103(15)"));
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Info"));
  player.Level = 15;
  game.Tap("Panel/Tabs/Shop");
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Shop"));
}

}  // namespace

}  // namespace drossmere::headless
