/*
 * Drives the lucky draw window in a headless client and reads back what the player would see, what
 * was requested and what was charged. Tests either tap a draw button and let the host answer, or
 * hand the window a list of item ids through its Init and so skip the request and the payment.
 * Game time moves only through Wait and Settle, so the figures in seconds are positions on the
 * timeline of the deal. The fixture sets prices and countdowns before a window opens, and a test
 * that changes them does so before the step that reads them.
 */
#include "UI/LuckyDraw/LuckyDrawAnim.h"
#include "headless/Client.h"
#include "headless/state/Medals.h"
#include "host/Util.h"
#include "host/tables/Medals.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using Lottery = LuckyDrawAnim::Lottery;
using Count = LuckyDrawAnim::Count;

constexpr int kPlain = 40021;  // quality 1
constexpr int kRare = 40014;   // quality 3
constexpr int kEpic = 40015;   // quality 4
constexpr const char* kOne = "Panel/One";
constexpr const char* kTen = "Panel/Ten";
constexpr const char* kAgain = "Panel/Again";
constexpr const char* kResult = "Panel/Result";

// Sums over the item table instead of naming one id, because a test can't know which medal item
// the host will draw. Tests take the sum before and after, and the difference is the number of
// items won.
int MedalItemsHeld() {
  int held = 0;
  for (const ItemRow& row : TableManager::TableItem().Datas()) {
    if (row.Type == ITEMTYPE::Medal) held += DataItem::GetItemCount(row.index);
  }
  return held;
}

class LuckyDrawAnimTest : public GameTest {
 protected:
  // Fixes the prices the tests calculate with: rows 1 and 10 are the single and ten draw for
  // diamonds, rows 2 and 20 the same for coins. Both countdowns are started so that a draw has to
  // be paid for unless a test frees it.
  LuckyDrawAnimTest() {
    EditRow<LuckDrawMedalRow>(1).NeedMoney = {ITEM_ID::RARE, 80};
    EditRow<LuckDrawMedalRow>(10).NeedMoney = {ITEM_ID::RARE, 720};
    EditRow<LuckDrawMedalRow>(2).NeedMoney = {ITEM_ID::MONEY, 5000};
    EditRow<LuckDrawMedalRow>(20).NeedMoney = {ITEM_ID::MONEY, 45000};
    SetFree(1, false);
    SetFree(3, false);
  }

  // A running countdown means that the free draw is still to come, and ending it makes the draw
  // free at once. The 600 seconds are what the coin lottery shows as "00:10:00".
  static void SetFree(int freeDraw, bool free) {
    const TimeCallBack& countdown = Store<Lotteries>().freeDraws[freeDraw];
    free ? countdown.Shutdown() : countdown.Start(600);
  }

  void OpenLottery(Lottery lottery) {
    Open<LuckyDrawAnim>().UpdateBtnMoney(lottery);
    game.Settle();
  }

  // Plays the part of the host's answer. Nothing is requested or charged, and the cards are known
  // in advance. It uses the window as it stands and doesn't open it, so OpenLottery comes first.
  void Deal(Count count, const std::vector<int>& ids) {
    Get<LuckyDrawAnim>().Init(count, ids);
    game.Settle();
  }

  // Cards are named by their two-digit place in the deal, "01" to "10".
  bool HasEffect(std::string_view card) const {
    return game.IsShown(Join(kResult, "/", card, "/Effect"));
  }

  // The ids of quality 3 and 4 stand at places 2, 5 and 9, which are the cards expected to carry
  // an effect.
  std::vector<int> TenWithThreeRare() const {
    return {kPlain, kRare, kPlain, kPlain, kEpic, kPlain, kPlain, kPlain, kRare, kPlain};
  }
};

TEST_F(LuckyDrawAnimTest, FreeSingleDrawSkipsThePriceButAgainChecksIt) {
  // With no diamonds held, the request can go out only because the draw is free.
  SetItem(ITEM_ID::RARE, 0);
  SetFree(1, true);
  OpenLottery(Lottery::Diamonds);
  game.Tap(kOne);
  EXPECT_THAT(game.Requests(), ElementsAre("OnLuckyDraw_One()"));

  Deal(Count::One, {kPlain});
  // A single draw has ended by 2.3 seconds, and the button to draw again isn't offered before the
  // end.
  game.Wait(2.3);
  ASSERT_TRUE(game.IsShown(kAgain));
  EXPECT_EQ(game.Text("Panel/Again/Money"), "80");
  EXPECT_EQ(game.Text("Panel/Again/Text"), "Draw one more");
  // The free draw doesn't extend to this button: it compares the price of 80 with the 0 diamonds
  // held and brings up an offer, which Yes accepts.
  game.Tap(kAgain);
  game.Yes();
  // Diamonds are never bought for a draw: the offer is the host's, and no draw follows it.
  EXPECT_THAT(game.Requests(), Not(Contains("OnLuckyDraw_One()")));
  // The dealt card is gone even though no new draw replaces it.
  EXPECT_THAT(game.Rows(kResult), IsEmpty());
}

TEST_F(LuckyDrawAnimTest, ThreeTapsWhileADrawIsOnItsWayPayForTheOneDrawShown) {
  // Enough for four single draws at 5000, so a second or third charge would show up as 10000 or
  // 5000 left instead of 15000.
  SetItem(ITEM_ID::MONEY, 20000);
  const int medals = MedalItemsHeld();
  OpenLottery(Lottery::Coins);
  // The answers are held back during the taps, so the second and third arrive while the first is
  // still open. Together they leave a single prompt.
  TapWhileAnswersAreHeld(kOne, 3);
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::MONEY), 15000);
  EXPECT_EQ(MedalItemsHeld(), medals + 1);
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));

  // A ten-draw asked while a single draw is on its way pays nothing either.
  game.Wait(3);
  game.Tap("Panel/Ok");
  // Covers 5000 and 45000 together, so the ten-draw can't be turned down for lack of coins.
  SetItem(ITEM_ID::MONEY, 100000);
  HoldAnswers();
  game.Tap(kOne);
  game.Tap(kTen);
  HoldAnswers(false);
  game.Settle();
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::MONEY), 100000 - 5000);
  EXPECT_EQ(MedalItemsHeld(), medals + 2);
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));
}

// The refusal of a repeat is still held when the first draw is answered: the next draw goes
// through all the same.
TEST_F(LuckyDrawAnimTest, ARefusedRepeatLeavesNoDrawOnItsWay) {
  SetItem(ITEM_ID::MONEY, 100000);
  const int medals = MedalItemsHeld();
  OpenLottery(Lottery::Coins);
  HoldAnswers();
  game.Tap(kOne);
  game.Tap(kTen);
  // Lets go of the oldest held answer only, which is the single draw's. The refusal of the
  // ten-draw stays in the outbox.
  ASSERT_TRUE(Host().outbox.Release(0));
  game.Settle();
  game.Wait(5);
  game.Tap("Panel/Ok");
  // The tap under test: if the refused ten-draw still counted as pending, this one would be
  // refused as well.
  game.Tap(kOne);
  HoldAnswers(false);
  game.Settle();
  // Two single draws leave 90000. A ten-draw that got through would take another 45000.
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::MONEY), 100000 - 2 * 5000);
  EXPECT_EQ(MedalItemsHeld(), medals + 2);
  EXPECT_THAT(game.Prompts(), ElementsAre("110226")) << "only the ten-draw is refused";
}

TEST_F(LuckyDrawAnimTest, OnlyCoinDrawsGoOutOnceTheShortfallIsBought) {
  SetItem(ITEM_ID::MONEY, 0);
  OpenLottery(Lottery::Coins);
  // With no coins the tap only raises the offer to buy them. The draw follows from the Yes,
  // without a second tap.
  game.Tap(kTen);
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Yes();
  EXPECT_THAT(game.Requests(), Contains("OnLuckyDraw_Ten_Money()"));

  // The same steps with diamonds must end without a draw, for the single and for the ten-draw.
  SetItem(ITEM_ID::RARE, 0);
  OpenLottery(Lottery::Diamonds);
  for (const char* button : {kOne, kTen}) {
    game.Tap(button);
    game.Yes();
    EXPECT_THAT(game.Requests(), Not(Contains(testing::StartsWith("OnLuckyDraw"))));
  }

  // 1000 covers the price of 720, so the request goes out without a prompt in between.
  SetItem(ITEM_ID::RARE, 1000);
  game.Tap(kTen);
  EXPECT_THAT(game.Requests(), ElementsAre("OnLuckyDraw_Ten()"));
  // Exactly the price of a single coin draw: holding just enough counts as enough.
  SetItem(ITEM_ID::MONEY, 5000);
  OpenLottery(Lottery::Coins);
  game.Tap(kOne);
  EXPECT_THAT(game.Requests(), ElementsAre("OnLuckyDraw_One_Money()"));
}

TEST_F(LuckyDrawAnimTest, TenDrawDealsTwoRowsAndMarksTheRareCardsWhenTheLastFlipEnds) {
  OpenLottery(Lottery::Diamonds);
  Deal(Count::Ten, TenWithThreeRare());
  EXPECT_FALSE(game.IsShown(kOne));
  EXPECT_TRUE(game.IsShown("Panel/EffectTen"));
  // At 1.7 seconds the opening effect is still playing and no card has been dealt.
  game.Wait(1.7);
  EXPECT_THAT(game.Rows(kResult), IsEmpty());
  // Neither the close button nor a tap beside the window may close it while a draw runs.
  game.Tap("Panel/Close");
  game.Tap("Outside");
  EXPECT_TRUE(game.IsOpen(UI_LUCKYDRAWANIM));

  game.Wait(2.2);  // 3.9 s: the tenth card is dealt and still turning
  EXPECT_EQ(game.Rows(kResult).size(), 10U);
  EXPECT_FALSE(game.IsShown(kAgain));
  // Card 05 is the epic one and already lies on the table, but effects wait for the last flip.
  EXPECT_FALSE(HasEffect("05"));
  // The first and the last card give the corners of the layout: card 10 lies 640 to the right of
  // card 01 and 220 below it, at the far end of the second row.
  EXPECT_EQ(game.LookOf("Panel/Result/01").position, Vector3(-326, 180));
  EXPECT_EQ(game.LookOf("Panel/Result/10").position, Vector3(314, -40));
  EXPECT_EQ(game.Text("Panel/Result/05/Name"), "[ff9f1a]Hero's ribbon[-]");

  // Brings the time to 4.2 seconds, past the end of the tenth flip.
  game.Wait(0.3);
  EXPECT_TRUE(game.IsShown(kAgain));
  EXPECT_TRUE(game.IsShown("Panel/Ok"));
  // Collects the effect from every card shown, so one on a plain card fails the test just as a
  // missing one does.
  Strings marked;
  for (const std::string& card : game.Rows(kResult)) {
    if (HasEffect(card)) marked.push_back(card);
  }
  EXPECT_THAT(marked, ElementsAre("02", "05", "09"));
  EXPECT_EQ(game.LookOf("Panel/Result/10").scale, Vector3(0.6, 0.6, 1));

  game.Tap("Panel/Close");
  EXPECT_FALSE(game.IsOpen(UI_LUCKYDRAWANIM));
}

TEST_F(LuckyDrawAnimTest, ADrawWithoutRareItemsEndsWithoutEffects) {
  OpenLottery(Lottery::Coins);
  // With no card to mark, the draw still has to reach its end and bring back the buttons.
  Deal(Count::One, {kPlain});
  game.Wait(2.3);
  EXPECT_THAT(game.Rows(kResult), ElementsAre("01"));
  EXPECT_FALSE(HasEffect("01"));
  EXPECT_TRUE(game.IsShown(kAgain));
}

TEST_F(LuckyDrawAnimTest, EachAnswerStartsANewDrawAndAnEmptyOneEndsAtOnce) {
  OpenLottery(Lottery::Diamonds);
  Deal(Count::Ten, TenWithThreeRare());
  // Stops in the middle of the ten-draw, so that the next answer has to replace a deal that is
  // under way.
  game.Wait(2.5);
  Deal(Count::One, {kEpic, 999999});  // an id without a row keeps the template's face
  game.Wait(2.3);
  // Two ids make two cards although the count says One: the list decides how many are dealt.
  EXPECT_THAT(game.Rows(kResult), ElementsAre("01", "02"));
  EXPECT_EQ(game.Text("Panel/Result/02/Name"), "");
  EXPECT_TRUE(game.IsShown(kAgain));
  // Long enough for the replaced ten-draw to have finished, had it gone on dealing.
  game.Wait(5);
  EXPECT_EQ(game.Rows(kResult).size(), 2U) << "the earlier draw goes on dealing";

  // With no ids there is no deal to wait for: the end state is there without any Wait, and the
  // window can be closed.
  Deal(Count::Ten, {});
  EXPECT_TRUE(game.IsShown(kAgain));
  game.Tap("Panel/Close");
  EXPECT_FALSE(game.IsOpen(UI_LUCKYDRAWANIM));
}

TEST_F(LuckyDrawAnimTest, AnAnswerDuringTheDealDropsTheEarlierDrawsCardsAndFlips) {
  OpenLottery(Lottery::Diamonds);
  Deal(Count::Ten, TenWithThreeRare());
  game.Wait(2.5);  // four cards dealt
  Deal(Count::Ten, TenWithThreeRare());
  game.Wait(1);
  // Left alone, the first draw would be near its tenth card by now. Its four cards stand still
  // until the second draw starts to deal.
  EXPECT_EQ(game.Rows(kResult).size(), 4U) << "the earlier draw deals on";
  game.Wait(2.9);  // the second draw's tenth card is still turning
  EXPECT_FALSE(game.IsShown(kAgain)) << "the earlier draw's flips end the second";
  game.Wait(0.3);
  EXPECT_TRUE(game.IsShown(kAgain));
  // Ten and not fourteen: the four cards of the first draw were removed.
  EXPECT_EQ(game.Rows(kResult).size(), 10U);
}

TEST_F(LuckyDrawAnimTest, ADrawEndsWithItsWindowSoTheNextOpeningCloses) {
  OpenLottery(Lottery::Diamonds);
  Deal(Count::Ten, TenWithThreeRare());
  // Closes the window from the program, since its own close button is ignored during a draw.
  GameUI::closeUI(UI_LUCKYDRAWANIM);
  game.Settle();
  // An answer that arrives after the window has closed. It must not leave a draw running for the
  // next opening.
  Get<LuckyDrawAnim>().Init(Count::Ten, TenWithThreeRare());

  OpenLottery(Lottery::Diamonds);
  // Outlasts a whole ten-draw, so a leftover deal would have put its cards down by now.
  game.Wait(5);
  EXPECT_THAT(game.Rows(kResult), IsEmpty());
  EXPECT_TRUE(game.IsShown(kOne));
  game.Tap("Panel/Close");
  EXPECT_FALSE(game.IsOpen(UI_LUCKYDRAWANIM));
}

TEST_F(LuckyDrawAnimTest, WithoutAPriceRowTheDrawButtonsSendNothing) {
  // Even a free draw needs its price row: with the table empty, neither button sends a request.
  SetFree(1, true);
  Table<LuckDrawMedalRow>().Clear();
  OpenLottery(Lottery::Diamonds);
  game.Tap(kOne);
  game.Tap(kTen);
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(LuckyDrawAnimTest, ConfirmRestoresTheLotteryAtRest) {
  OpenLottery(Lottery::Coins);
  EXPECT_FALSE(game.IsShown("Panel/Ten/Note"));
  EXPECT_FALSE(game.IsShown("Panel/One/FreeNum"));
  EXPECT_EQ(game.Text("Panel/One/Time"), "00:10:00");
  OpenLottery(Lottery::Diamonds);
  EXPECT_TRUE(game.IsShown("Panel/Ten/Note"));

  Deal(Count::One, {kRare});
  game.Wait(2.3);
  game.Tap("Panel/Ok");
  for (const char* shown : {"Panel/Box", kOne, kTen}) EXPECT_TRUE(game.IsShown(shown)) << shown;
  for (const char* hidden : {kAgain, "Panel/Ok", "Panel/EffectOne"}) {
    EXPECT_FALSE(game.IsShown(hidden)) << hidden;
  }
  EXPECT_THAT(game.Rows(kResult), IsEmpty());
  EXPECT_EQ(game.Text("Panel/One/Money"), "80");
  EXPECT_EQ(game.Text("Panel/Ten/Money"), "720");
  // The countdown went on during the draw, so a few seconds are missing from the ten minutes. Only
  // the beginning is compared, as the exact second isn't what matters.
  EXPECT_THAT(game.Text("Panel/One/Time"), testing::StartsWith("00:09:5"));
  SetFree(1, true);
  // The label changes on its own while the window stays open.
  game.Wait(0.1);
  EXPECT_EQ(game.Text("Panel/One/Time"), "Free now");
}

TEST_F(LuckyDrawAnimTest, HelpNamesTheLotteryShown) {
  // The text keys don't follow the names of the lotteries: the diamond lottery reads the one
  // ending in Gold.
  for (const auto& [lottery, text] : {std::pair{Lottery::Diamonds, "LuckyDrawInfo_Gold"},
                                      {Lottery::Coins, "LuckyDrawInfo_Money"}}) {
    OpenLottery(lottery);
    game.Tap("Panel/Hint");
    ASSERT_TRUE(game.IsOpen(UI_LUCKYDRAW_INFO));
    EXPECT_EQ(game.Text("UI_LUCKYDRAW_INFO:Panel/Text"), Util::GetStringManager(text));
    // Leaves the help window, so that the next pass shows that its own tap opened it.
    game.Back();
  }
}

TEST_F(LuckyDrawAnimTest, TheHostChargesADrawAndDealsWhatItBrought) {
  SetItem(ITEM_ID::RARE, 1000);
  const int medalItems = MedalItemsHeld();
  OpenLottery(Lottery::Diamonds);
  game.Tap(kTen);
  game.Wait(4.2);
  // 1000 less the ten-draw price of 720.
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::RARE), 280);
  EXPECT_EQ(game.Rows(kResult).size(), 10U);
  EXPECT_EQ(MedalItemsHeld(), medalItems + 10);
}

}  // namespace

}  // namespace drossmere::headless
