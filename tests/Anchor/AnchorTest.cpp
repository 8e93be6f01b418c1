/*
 * Checks the inbox of attack reports, defence reports and mail: its lists and badges, and the
 * replays and revenge battles that start from a report. The tests fill the stores, open the window
 * and let frames pass, because the rows are built over several frames. Where the state between a
 * request and its answer matters, the answer is held back while that state is checked.
 */
#include "UI/Anchor/Anchor.h"
#include "host/VideoManager.h"
#include "host/stores/PvpAttribute.h"
#include "tests/Anchor/InboxTest.h"

namespace drossmere::headless {

namespace {

using AnchorTest = InboxTest;

TEST_F(AnchorTest, ReportsStandNewestFirstWithTheirGainsLossesAndButtons) {
  const AnchorRef older = Report(40, "Ulverne");
  older->level = 23;
  // A loss is stored as a negative amount. The row drops the sign and shows 250, and the unchecked
  // mark tells it from a gain.
  older->money = -250;
  older->rank = 0;
  older->video_id = 16;
  older->isFuckback = true;
  const AnchorRef newer = Report(41, "Rathbone");
  newer->level = 21;
  newer->win = true;
  newer->money = 6350;
  newer->rank = 24;
  // The two lists hold the reports in opposite orders, so equal results show that the stored order
  // does not matter.
  anchors.Anchors_Atk = {older, newer};
  anchors.Anchors_Def = {newer, older};
  OpenInbox();

  for (const auto& [tab, grid] : {std::pair{"Attack", kAttackGrid}, {"Defence", kDefenceGrid}}) {
    SCOPED_TRACE(grid);
    game.Tap(Join("Panel/Tabs/", tab));
    // A row's name is 1000000000 less the report's id, padded to ten digits: 41 gives 0999999959
    // and 40 gives 0999999960. In order of name, the newer report therefore comes first.
    EXPECT_THAT(game.Rows(grid), ElementsAre("0999999959", "0999999960"));
    EXPECT_THAT(game.Column(grid, "Name"), ElementsAre("Rathbone(Lv21)", "Ulverne(Lv23)"));
    EXPECT_TRUE(game.IsChecked(Row(grid, 41, "Result")));
    EXPECT_FALSE(game.IsChecked(Row(grid, 40, "Result")));
    EXPECT_THAT(game.Column(grid, "Money/Label"), ElementsAre("6350", "250"));
    EXPECT_THAT(game.Column(grid, "Rank/Label"), ElementsAre("24", "0"));
    EXPECT_TRUE(game.IsChecked(Row(grid, 41, "Money/Mark")));
    EXPECT_FALSE(game.IsChecked(Row(grid, 40, "Money/Mark"))) << "a loss";
    EXPECT_FALSE(game.IsChecked(Row(grid, 40, "Rank/Mark"))) << "nothing won counts as lost";
    EXPECT_EQ(game.Text(Row(grid, 40, "Time")), "2024-03-08 01:30");
    // Look goes with a video and Share with `isFuckback`; the newer report was given neither.
    EXPECT_FALSE(game.LookOf(Row(grid, 41, "Look")).active);
    EXPECT_FALSE(game.LookOf(Row(grid, 41, "Share")).active);
    EXPECT_TRUE(game.LookOf(Row(grid, 40, "Look")).active);
    EXPECT_TRUE(game.LookOf(Row(grid, 40, "Share")).active);
  }
}

TEST_F(AnchorTest, ARowWhoseRecordIsMissingIsLeftEmpty) {
  // A null record still takes up a row. With no id to name it by, the row is found as
  // `AnchorItem`.
  anchors.Anchors_Atk = {nullptr};
  mail.Mails = {nullptr};
  OpenInbox();
  const std::string report = Join(kAttackGrid, "/AnchorItem");
  EXPECT_EQ(game.Text(Join(report, "/Name")), "");
  EXPECT_EQ(game.Text(Join(report, "/Feat")), "");
  for (const char* const part : {"Result", "Money", "Rank", "Look", "Share"})
    EXPECT_FALSE(game.IsShown(Join(report, "/", part))) << part;

  game.Tap("Panel/Tabs/Mail");
  const std::string letter = Join(kMailGrid, "/MailItem");
  EXPECT_EQ(game.Text(Join(letter, "/Sender")), "");
  EXPECT_EQ(game.Text(Join(letter, "/Time")), "");
  for (const char* const part : {"Unread", "Open", "Delete"})
    EXPECT_FALSE(game.IsShown(Join(letter, "/", part))) << part;
}

TEST_F(AnchorTest, TheListsFillTwoRowsAFrame) {
  for (int id = 1; id <= 5; ++id) anchors.Anchors_Atk.push_back(Report(id));
  // Opening builds no rows by itself. Each step then adds two, so five reports show as 2, 4 and
  // finally 5.
  GameUI::openUI(UI_ANCHOR);
  EXPECT_EQ(game.Rows(kAttackGrid).size(), 0U);
  game.Step();
  EXPECT_EQ(game.Rows(kAttackGrid).size(), 2U);
  game.Step();
  EXPECT_EQ(game.Rows(kAttackGrid).size(), 4U);
  game.Settle();
  EXPECT_EQ(game.Rows(kAttackGrid).size(), 5U);
}

TEST_F(AnchorTest, AReplayKeepsItsReportForSharing) {
  const AnchorRef report = Report(40);
  report->video_id = 16;
  anchors.Anchors_Def = {report};
  OpenInbox();
  game.Tap("Panel/Tabs/Defence");
  game.Tap(Row(kDefenceGrid, 40, "Look"));
  EXPECT_THAT(game.PlatformCalls(), ElementsAre("PlayVideo(16)"));
  // Sharing happens later, in the battle window, so the report has to be kept outside the inbox.
  // What gets shared is the report's id, 40, and not the video's, 16.
  EXPECT_EQ(VideoManager::Instance().m_AnchorInfo, report);

  game.Settle();
  EXPECT_TRUE(game.IsOpen(FIGHTING_MAINUI));
  game.Tap("Bottom/Corvel/video/share");
  EXPECT_THAT(game.Requests(), ElementsAre("ChatMessageVideo(40)"));
}

TEST_F(AnchorTest, RevengeWithoutAShieldStartsTheBattleAtOnce) {
  const AnchorRef report = Report(40, "Ulverne");
  report->isFuckback = true;
  anchors.Anchors_Atk = {report};
  // The request carries this count first and the report's id last. Revenge must leave the count as
  // it was.
  PvpAttribute::Instance().MatchCount = 3;
  player.ShieldOverTimeCallBack.Shutdown();
  OpenInbox();
  // Holding the answer shows that the revenge target is set as soon as the request goes out. The
  // battle scene then takes the opponent's name from the report.
  HoldAnswers();
  game.Tap(Row(kAttackGrid, 40, "Share"));
  EXPECT_THAT(game.Requests(), ElementsAre("Pvp_StartMatching(3, 0, 40)"));
  EXPECT_EQ(PvpAttribute::Instance().FuckbackAnchorInfo, report);
  EXPECT_EQ(PvpAttribute::Instance().MatchCount, 3);

  HoldAnswers(false);
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, PVP)"));
  EXPECT_EQ(game.Text("TopRight/Corvel/Right/Name"), "Ulverne");
}

TEST_F(AnchorTest, TheShieldIsConfirmedForTheReportThatWasTapped) {
  const AnchorRef report = Report(40);
  report->isFuckback = true;
  anchors.Anchors_Def = {report};
  player.ShieldOverTimeCallBack.Start(3600);
  OpenInbox();
  game.Tap("Panel/Tabs/Defence");

  game.Tap(Row(kDefenceGrid, 40, "Share"));
  EXPECT_THAT(game.Prompts(), ElementsAre("110012"));
  game.No();
  // Declining must leave nothing behind: neither a request nor a revenge target.
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_EQ(PvpAttribute::Instance().FuckbackAnchorInfo, nullptr);

  game.Tap(Row(kDefenceGrid, 40, "Share"));
  game.Prompts();
  // The inbox is rebuilt while the player thinks it over, and the row is gone.
  anchors.Anchors_Def.clear();
  // The open confirmation must hold the report itself, because by the time Yes is tapped both the
  // row and the list entry are gone.
  Get<Anchor>().Initialize();
  game.Settle();
  EXPECT_THAT(game.Rows(kDefenceGrid), IsEmpty());
  // Set between the tap and the answer. The request carries this 2, so the count is read on
  // confirming and not on tapping.
  PvpAttribute::Instance().MatchCount = 2;
  HoldAnswers();
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("Pvp_StartMatching(2, 0, 40)"));
  EXPECT_EQ(PvpAttribute::Instance().FuckbackAnchorInfo, report);
}

TEST_F(AnchorTest, ASelectedTabClearsItsBadgeAndTheHubsTotal) {
  values.AtkValue.Set(2);
  values.DefValue.Set(1);
  values.MailValue.Set(3);
  // The hub shows the sum, 2 + 1 + 3 = 6. Opening selects Attack and clears its 2, leaving 4;
  // selecting Mail clears 3 more and leaves the 1 of Defence.
  values.UpdateAnchorValue();
  EXPECT_EQ(game.Text("ButtonTable/Bottom/Left/Grid/Item_04/Button/Num/Label"), "6");

  game.Tap("ButtonTable/Bottom/Left/Grid/Item_04/Button");
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Attack"));
  EXPECT_EQ(values.AtkValue.Get(), 0);
  EXPECT_FALSE(game.IsShown("Panel/Tabs/Attack/Num"));
  EXPECT_EQ(game.Text("Panel/Tabs/Mail/Num/Label"), "3");
  EXPECT_EQ(values.CityMailValue.Get(), 4);

  game.Tap("Panel/Tabs/Mail");
  EXPECT_EQ(values.MailValue.Get(), 0);
  EXPECT_EQ(values.DefValue.Get(), 1) << "deselection does nothing";
  EXPECT_EQ(values.CityMailValue.Get(), 1);
}

TEST_F(AnchorTest, ARefreshWhileHiddenWaitsForTheNextShowing) {
  anchors.Anchors_Atk = {Report(40)};
  Get<Anchor>().Initialize();  // Never opened: nothing to touch.
  OpenInbox();
  const Object root = Host().windows.RootOf(UI_ANCHOR);
  // Moves off the first tab, so that finding Attack selected at the next showing proves a reset.
  game.Tap("Panel/Tabs/Mail");

  // While the root is hidden, a refresh must not rebuild the lists. Making the root active again
  // still shows the old rows; it is `openUI` that brings in the new report and letter.
  root.SetActive(false);
  anchors.Anchors_Atk.push_back(Report(41));
  mail.Mails = {Letter(7)};
  Get<Anchor>().Initialize();
  game.Settle();
  root.SetActive(true);
  EXPECT_THAT(game.Rows(kAttackGrid), ElementsAre("0999999960"));
  EXPECT_THAT(game.Rows(kMailGrid), IsEmpty());

  GameUI::openUI(UI_ANCHOR);
  game.Settle();
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Attack")) << "each showing starts on the attacks";
  EXPECT_THAT(game.Rows(kAttackGrid), ElementsAre("0999999959", "0999999960"));
  EXPECT_THAT(game.Rows(kMailGrid), ElementsAre("0999999993"));
}

TEST_F(AnchorTest, NewReportsAndMailReachTheInboxOpenOrNot) {
  values.AtkValue.Set(0);
  values.DefValue.Set(0);
  values.MailValue.Set(0);
  // Starting from zero, one attack and one letter must bring the total to exactly 2 before the
  // inbox is opened.
  values.UpdateAnchorValue();
  game.Cause("attacked");
  game.Cause("mail");
  EXPECT_EQ(values.CityMailValue.Get(), 2);
  EXPECT_EQ(game.Text("ButtonTable/Bottom/Left/Grid/Item_04/Button/Num/Label"), "2");

  OpenInbox();
  game.Tap("Panel/Tabs/Mail");
  EXPECT_THAT(game.Column(kMailGrid, "Title"), ElementsAre("Join Grey Lantern"));
  game.Tap("Panel/Tabs/Defence");
  EXPECT_THAT(game.Column(kDefenceGrid, "Name"), ElementsAre("Hesketh(Lv22)"));
  // This attack arrives with the Defence tab already selected. Its row joins the list, yet it
  // counts as unread, because selecting a tab clears the badge and staying on it does not.
  game.Cause("attacked");
  game.Settle();
  EXPECT_THAT(game.Column(kDefenceGrid, "Name"), ElementsAre("Marrable(Lv18)", "Hesketh(Lv22)"));
  EXPECT_EQ(game.Text("Panel/Tabs/Defence/Num/Label"), "1") << "the tab was read before";
}

}  // namespace

}  // namespace drossmere::headless
