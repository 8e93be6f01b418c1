/*
 * Checks the window in which a player answers requests for speed-ups, coins and troops, together
 * with the counts on its tabs and on the hub's button. Most tests hand the same requests to the
 * client's lists and to the simulated server with Give, open the window from the hub, tap, and
 * compare rows, colours and requests sent. A tap first changes the client's own lists; the
 * server's answer may then replace them, which is how a request it could not serve comes back.
 * HoldAnswers keeps that second step away.
 */
#include <memory>
#include <utility>

#include "Config/Looks.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/SeekHelp/SeekHelp.h"
#include "headless/state/SeekHelp.h"
#include "headless/state/Units.h"
#include "host/stores/DataSeekHelp.h"
#include "host/stores/ValueAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr Color kGrey{0.78, 0.78, 0.78};

// The player id is 30000 plus the request id, so request 4 must be answered with 30004 and a
// mix-up of the two shows. One helper out of four makes a quarter-full bar.
HelpRequestRef Request(int id, std::string name) {
  auto request = std::make_shared<HelpRequestInfo>();
  request->id = id;
  request->playerId = 30000 + id;
  request->playerName = std::move(name);
  request->count = 1;
  request->maxCount = 4;
  return request;
}

// The type picks the table that tableId is looked up in and the sentence around it: 1 for an
// upgrade, 2 for a building and 3 or 4 for research.
HelpRequestRef SpeedUp(int id, int type, int tableId) {
  HelpRequestRef request = Request(id, "Sefa");
  request->type = type;
  request->tableId = tableId;
  return request;
}

HelpRequestRef Coins(int id, std::string text) {
  HelpRequestRef request = Request(id, "Una");
  request->text = std::move(text);
  return request;
}

HelpRequestRef Troops(int id, int corpsId) {
  HelpRequestRef request = Request(id, "Garrick");
  request->corpId = corpsId;
  return request;
}

class SeekHelpTest : public GameTest {
 protected:
  /// The player's lists, as the host would give them, and the server's the same.
  void Give(HelpRequests speedUps, HelpRequests coins, HelpRequests troops) {
    // The client's lists are copied before the moves below empty the parameters, so the order
    // matters.
    help.SeekHelpList = speedUps;
    help.MoneyAssist = coins;
    help.CorpsAssist = troops;
    LegionHelp& server = Store<LegionHelp>();
    server.speedUps = std::move(speedUps);
    server.coins = std::move(coins);
    server.troops = std::move(troops);
  }

  /// As the hub's help button does.
  void OpenFromHub() {
    game.Show(CITY_MAIN);
    // Give fills the lists directly, so the button has to be refreshed before it can be tapped.
    help.UpdateCitySeekHelpBtn();
    game.Tap("ButtonTable/Right/SeekHelp");
  }

  // Gives the first checked tab in the window's order.
  std::string Checked() const {
    for (const char* tab : {"Speed", "Money", "Corps"}) {
      if (game.IsChecked(Join("Panel/Tabs/", tab))) return tab;
    }
    return "none";
  }

  // Rows are named by request id, not by position, so a path stays valid when a neighbouring row
  // goes.
  static std::string Row(std::string_view tab, int id, std::string_view child) {
    return Join("Panel/", tab, "/Scroll/Grid/Item", id, "/", child);
  }

  // Writes to the server's army, which the window also goes by when it colours the troop buttons.
  void SetOwned(int corpsId, int owned) { Store<Army>().troops[corpsId].owned = owned; }

  DataSeekHelp& help = DataSeekHelp::Instance();
  const ValueAttribute& values = ValueAttribute::Instance();
};

TEST_F(SeekHelpTest, OpensOnTheFirstTabThatHasRequests) {
  const struct {
    bool speedUps, coins, troops;
    std::string tab;
  } cases[]{
      {true, true, true, "Speed"},
      {false, true, true, "Money"},
      {false, false, true, "Corps"},
  };
  for (const auto& c : cases) {
    Give(c.speedUps ? HelpRequests{SpeedUp(1, 1, 200)} : HelpRequests{},
         c.coins ? HelpRequests{Coins(2, "")} : HelpRequests{},
         c.troops ? HelpRequests{Troops(3, 20000)} : HelpRequests{});
    // Nothing is tapped inside the window, so the checked tab is the one it chose itself.
    OpenFromHub();
    EXPECT_EQ(Checked(), c.tab);
    GameUI::closeUI(UI_SEEKHELP);
  }
}

TEST_F(SeekHelpTest, ClosingAfterTheTroopTabDropsItsRequestsUnsent) {
  Give({}, {}, {Troops(3, 20000), Troops(4, 60000)});
  OpenFromHub();
  EXPECT_EQ(Checked(), "Corps");
  EXPECT_EQ(game.Text("ButtonTable/Right/SeekHelp/Num/Label"), "2");
  // The window opened on the troop tab, so its requests count as seen. Closing drops both without
  // a word to the server, and with no request left the hub's button disappears.
  game.Tap("Panel/Bg/Close");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(help.CorpsAssist, IsEmpty());
  EXPECT_FALSE(game.IsShown("ButtonTable/Right/SeekHelp"));
}

TEST_F(SeekHelpTest, ClosingKeepsTroopRequestsThatWereNotSeen) {
  Give({SpeedUp(1, 1, 200)}, {}, {Troops(3, 20000)});
  OpenFromHub();
  // The window opened on the speed-up tab and the troop tab was never shown, so its request
  // survives.
  game.Tap("Panel/Bg/Close");
  EXPECT_EQ(help.CorpsAssist.size(), 1U);

  OpenFromHub();
  // One look at the tab is enough for the closing to drop the request.
  game.Tap("Panel/Tabs/Corps");
  game.Tap("Panel/Bg/Close");
  EXPECT_THAT(help.CorpsAssist, IsEmpty());
  EXPECT_EQ(help.Count(), 1);
}

TEST_F(SeekHelpTest, SpeedUpRowsNameTheirSubjectByKind) {
  // One request has a type that no sentence exists for and the other an id without a row. Both
  // keep their rows, with a blank text.
  const HelpRequestRef unknownKind = SpeedUp(5, 7, 200);
  const HelpRequestRef missingRow = SpeedUp(6, 3, 99999);
  Give({SpeedUp(1, 1, 200), SpeedUp(2, 2, 900), SpeedUp(3, 3, 30003), SpeedUp(4, 4, 20002),
        unknownKind, missingRow},
       {}, {});
  OpenFromHub();
  EXPECT_THAT(game.Column("Panel/Speed/Scroll/Grid", "Text"),
              ElementsAre("Sefa is upgrading the Barracks. Help to finish it sooner.",
                          "Sefa is building the City wall. Help to finish it sooner.",
                          "Sefa is researching Snipers. Help to finish it sooner.",
                          "Sefa is researching Plating. Help to finish it sooner.", "", ""));
  // Their buttons still answer.
  game.Tap(Row("Speed", 6, "Help"));
  EXPECT_THAT(game.Requests(), ElementsAre("OnHelpPlayer(6)"));
}

TEST_F(SeekHelpTest, BarsStayWithinTheirBoundsAndAZeroDivisorIsEmpty) {
  const HelpRequestRef noCap = SpeedUp(1, 1, 200);
  // The bar is count divided by maxCount. With a divisor of 0 it stays empty, though the number
  // beside it still reads 1/0.
  noCap->maxCount = 0;
  const HelpRequestRef over = SpeedUp(2, 1, 200);
  // 9 of 4 would be 2.25, so the bar is held at 1.
  over->count = 9;
  Give({noCap, over, SpeedUp(3, 1, 200)}, {}, {});
  OpenFromHub();
  EXPECT_EQ(game.Fill(Row("Speed", 1, "Bar")), 0);
  EXPECT_EQ(game.Text(Row("Speed", 1, "Num")), "1/0");
  EXPECT_EQ(game.Fill(Row("Speed", 2, "Bar")), 1);
  EXPECT_EQ(game.Fill(Row("Speed", 3, "Bar")), 0.25);
}

TEST_F(SeekHelpTest, AnsweringARowHidesItAndTheCountsFollow) {
  Give({SpeedUp(1, 1, 200), SpeedUp(2, 2, 900), SpeedUp(3, 3, 30003)}, {Coins(4, "")}, {});
  OpenFromHub();
  EXPECT_EQ(game.Text("Panel/Tabs/Speed/Num/Label"), "3");
  game.Tap(Row("Speed", 2, "Help"));
  EXPECT_THAT(game.Requests(), ElementsAre("OnHelpPlayer(2)"));
  EXPECT_THAT(game.Rows("Panel/Speed/Scroll/Grid"), ElementsAre("Item1", "Item3"));
  // Row 3 has moved up into the second place, so the answered row leaves no gap.
  EXPECT_EQ(game.LookOf(Row("Speed", 3, "")).position, (Vector3{0, -100}));
  // This count leaves the coin request out, while the hub's badge below includes it: 2 + 1 = 3.
  EXPECT_EQ(help.Count(), 2);
  EXPECT_EQ(values.SeekSpeed.Get(), 2);
  // The prefix picks the hub's window, which lies under the open one.
  EXPECT_EQ(game.Text("CITY_MAIN:ButtonTable/Right/SeekHelp/Num/Label"), "3");

  game.Tap("Panel/Speed/AllHelp");
  EXPECT_THAT(game.Requests(), ElementsAre("OnAllHelpPlayer()"));
  EXPECT_THAT(game.Rows("Panel/Speed/Scroll/Grid"), IsEmpty());
  // The coin request on the other tab is what remains.
  EXPECT_EQ(game.Text("CITY_MAIN:ButtonTable/Right/SeekHelp/Num/Label"), "1");
}

TEST_F(SeekHelpTest, CoinAnswersNeedAThousandCoinsWhateverTheTotalSays) {
  Give({}, {Coins(4, ""), Coins(5, "For the mint")}, {});
  // Set by hand to a total that the player cannot pay in either half of the test. The buttons must
  // go by the price of a single answer, 1000, and not by this.
  help.AllAssistMoneyNum = 5000;
  SetItem(ITEM_ID::MONEY, 999);
  OpenFromHub();
  EXPECT_THAT(game.Column("Panel/Money/Scroll/Grid", "Text"),
              ElementsAre("Una is short of coins. Lend a hand?", "Una:For the mint"));
  EXPECT_EQ(game.Text(Row("Money", 4, "Help/Label")), "1000");
  EXPECT_EQ(game.LookOf(Row("Money", 4, "Help/Label")).color, kRed);
  EXPECT_EQ(game.LookOf(Row("Money", 4, "Help")).color, kGrey);
  EXPECT_EQ(game.LookOf("Panel/Money/AllHelp").color, kGrey);
  EXPECT_EQ(game.Text("Panel/Money/AllNum"), "Helping everyone takes 5000 coins.");
  // Both buttons are grey with 999 coins, and neither sends a request or hides a row.
  game.Tap(Row("Money", 4, "Help"));
  game.Tap("Panel/Money/AllHelp");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_EQ(game.Rows("Panel/Money/Scroll/Grid").size(), 2U);

  GameUI::closeUI(UI_SEEKHELP);
  // Exactly 1000 is enough. The window is opened again so that its colours are worked out anew.
  SetItem(ITEM_ID::MONEY, 1000);
  OpenFromHub();
  EXPECT_EQ(game.LookOf(Row("Money", 4, "Help/Label")).color, kWhite);
  EXPECT_EQ(game.LookOf(Row("Money", 4, "Help")).color, kButtonBlue);
  EXPECT_EQ(game.LookOf("Panel/Money/AllHelp").color, kButtonBlue);
  // An answer would take the 1000 coins, and the button for helping everyone would then refuse.
  // Held back, it also shows that the rows go without waiting for the server.
  HoldAnswers();
  game.Tap(Row("Money", 4, "Help"));
  EXPECT_THAT(game.Requests(), ElementsAre("OnHelpMoney(4, 30004)"));
  game.Tap("Panel/Money/AllHelp");
  EXPECT_THAT(game.Requests(), ElementsAre("OnHelpMoney(0, 0)"));
  EXPECT_THAT(game.Rows("Panel/Money/Scroll/Grid"), IsEmpty());
}

TEST_F(SeekHelpTest, TheServerKeepsCoinRequestsThatThePlayerCouldNotPayFor) {
  Give({}, {Coins(4, ""), Coins(5, "For the mint")}, {});
  // Enough for one request of the two: 1500 - 1000 leaves 500. The server's lists then bring
  // request 5 back, and the total falls to the 1000 that it needs.
  SetItem(ITEM_ID::MONEY, 1500);
  OpenFromHub();
  game.Tap("Panel/Money/AllHelp");
  EXPECT_THAT(game.Requests(), ElementsAre("OnHelpMoney(0, 0)"));
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::MONEY), 500);
  EXPECT_THAT(game.Rows("Panel/Money/Scroll/Grid"), ElementsAre("Item5"));
  EXPECT_EQ(help.AllAssistMoneyNum, 1000);
}

TEST_F(SeekHelpTest, TroopsAreGivenOnlyOfOwnedTypesButGiveAllIsUnchecked) {
  SetOwned(20000, 6);
  SetOwned(60000, 0);
  Give({}, {}, {Troops(7, 20000), Troops(8, 60000)});
  OpenFromHub();
  EXPECT_THAT(game.Column("Panel/Corps/Scroll/Grid", "Text"),
              ElementsAre("Garrick needs Grenadiers for the next fight.",
                          "Garrick needs Tanks for the next fight."));
  // The button's colour follows whether the player owns troops of the type asked for, 6 against 0
  // here.
  EXPECT_EQ(game.LookOf(Row("Corps", 7, "Help")).color, kButtonBlue);
  EXPECT_EQ(game.LookOf(Row("Corps", 8, "Help")).color, kGrey);
  game.Tap(Row("Corps", 8, "Help"));
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap(Row("Corps", 7, "Help"));
  EXPECT_THAT(game.Requests(), ElementsAre("OnHelpCorps(7, 30007, 20000)"));
  // One answer hands over two troops, so 6 become 4.
  EXPECT_EQ(Store<Army>().troops[20000].owned, 4);
  // This goes out although none of the remaining type is owned, where the single button refused.
  game.Tap("Panel/Corps/AllHelp");
  EXPECT_THAT(game.Requests(), ElementsAre("OnHelpCorps(0, 0, 0)"));
  // The server could not give tanks, so that request comes back with its lists.
  EXPECT_THAT(game.Rows("Panel/Corps/Scroll/Grid"), ElementsAre("Item8"));
}

TEST_F(SeekHelpTest, AMateAskingRefillsTheOpenTabAndTheBadges) {
  // No lists are given here: the starting state already holds two coin requests.
  OpenFromHub();
  game.Tap("Panel/Tabs/Money");
  EXPECT_EQ(game.Rows("Panel/Money/Scroll/Grid").size(), 2U);
  game.Cause("mate-asks coins");
  EXPECT_THAT(game.Column("Panel/Money/Scroll/Grid", "Text"),
              Contains("Ysolde Finch:The mint is nearly done."));
  EXPECT_EQ(game.Text("Panel/Tabs/Money/Num/Label"), "3");
  // Three requests at 1000 coins each.
  EXPECT_EQ(help.AllAssistMoneyNum, 3000);

  // Once closed, the window takes such calls without touching anything.
  GameUI::closeUI(UI_SEEKHELP);
  game.Cause("mate-asks speed-up");
  // A direct call on the closed window must do no harm, while the hub's badge still counts the new
  // request.
  Get<SeekHelp>().Init();
  EXPECT_EQ(game.Text("ButtonTable/Right/SeekHelp/Num/Label"), "10");
}

}  // namespace

}  // namespace drossmere::headless
