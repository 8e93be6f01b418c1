/*
 * Drives the window for applications and invitations in a headless game and compares the requests,
 * rows and windows that follow each tap. A test opens the window through the fixture, taps, then
 * reads the request log; reading empties the log, so a later expectation sees just what was sent
 * since the one before. What the window shows comes from the shared DataLegion singleton and from
 * the stores behind the simulated answers, and tests edit both directly. HoldAnswers delays the
 * answers, which separates what happens at the tap from what happens on arrival.
 */
#include "UI/Legion/JoinCheck/LegionCheck.h"
#include "UI/Legion/JoinCheck/LegionInvite.h"
#include "headless/state/Chat.h"
#include "headless/state/Legion.h"
#include "headless/state/LegionJoin.h"
#include "host/stores/DataLegion.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr std::string_view kApplicants = "Panel/Check/Scroll/Grid";
constexpr std::string_view kCandidates = "Panel/Invite/Scroll/Grid";

class LegionCheckTest : public GameTest {
 protected:
  // Consumes the request that the opening itself sends, so a test that calls this goes on with an
  // empty log.
  void OpenWindow() {
    game.Show(UI_LEGIONCHECK);
    EXPECT_THAT(game.Requests(), ElementsAre("OnFlushInvite()"));
  }

  void OpenApplications() {
    OpenWindow();
    game.Tap("Panel/Tabs/Check");
    EXPECT_THAT(game.Requests(), ElementsAre("AskCheckList()"));
  }

  // Rows are named after the player's id, so Applicant(60990, "Name") gives
  // Panel/Check/Scroll/Grid/60990/Name.
  static std::string Applicant(std::int64_t playerId, std::string_view child) {
    return Join(kApplicants, "/", playerId, "/", child);
  }
  static std::string Candidate(std::int64_t playerId, std::string_view child) {
    return Join(kCandidates, "/", playerId, "/", child);
  }

  DataLegion& legion = DataLegion::Instance();
};

TEST_F(LegionCheckTest, TheWindowOpensOnInvitationsWithTheApplicationsMarkAndSwitch) {
  OpenWindow();
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Invite"));
  EXPECT_TRUE(game.IsShown("Panel/Tabs/Check/Red"));
  EXPECT_TRUE(game.IsChecked("Panel/Check/Verify"));
  EXPECT_THAT(game.Rows(kCandidates), ElementsAre("61204", "61877", "62015", "62340", "62911"));

  // The window is reopened to show the other state: with Ask false the red mark is hidden, and
  // with Validate 0 the switch is unchecked.
  GameUI::closeUI(UI_LEGIONCHECK);
  legion.Ask = false;
  legion.Validate = 0;
  OpenWindow();
  EXPECT_FALSE(game.IsShown("Panel/Tabs/Check/Red"));
  EXPECT_FALSE(game.IsChecked("Panel/Check/Verify"));
}

TEST_F(LegionCheckTest, TheMarkGoesAtTheTapAndTheApplicationsAreNoLongerNew) {
  OpenWindow();
  // While the answer is held the mark is already gone but Ask is still true. Ask turns false when
  // the list arrives, together with the filling of the rows.
  HoldAnswers();
  game.Tap("Panel/Tabs/Check");
  EXPECT_FALSE(game.IsShown("Panel/Tabs/Check/Red"));
  EXPECT_TRUE(legion.Ask);
  HoldAnswers(false);
  EXPECT_FALSE(legion.Ask);
  EXPECT_THAT(game.Rows(kApplicants), ElementsAre("60318", "60452", "60990"));
  EXPECT_EQ(game.Text(Applicant(60990, "Name")), "[3498ff]Oren Blackwood[-]");
  EXPECT_EQ(game.Text(Applicant(60990, "Level")), "Level 20");
  EXPECT_EQ(game.Picture(Applicant(60990, "Rank")), "rank_lieutenant");
}

TEST_F(LegionCheckTest, ALateListLeavesTheApplicationsNew) {
  OpenWindow();
  HoldAnswers();
  game.Tap("Panel/Tabs/Check");
  // The answer finds the window closed, so the player has not seen the list and Ask has to stay
  // true.
  GameUI::closeUI(UI_LEGIONCHECK);
  HoldAnswers(false);
  EXPECT_TRUE(legion.Ask);
}

TEST_F(LegionCheckTest, TheArrivedApplicationsClearTheMembersTabsMark) {
  game.Show(UI_LEGIONUI);
  game.Tap("Panel/Tabs/Peoples");
  game.Settle();
  EXPECT_TRUE(game.IsShown("Panel/Peoples/Buttons/Check/Red"));
  game.Tap("Panel/Peoples/Buttons/Check");
  // The prefix picks the window by name: the hub is still open underneath and has a Panel/Tabs of
  // its own.
  game.Tap("UI_LEGIONCHECK:Panel/Tabs/Check");
  game.Settle();
  EXPECT_FALSE(legion.Ask);
  GameUI::closeUI(UI_LEGIONCHECK);
  game.Settle();
  EXPECT_TRUE(game.IsShown("Panel/Peoples/Buttons/Check"));
  EXPECT_FALSE(game.IsShown("Panel/Peoples/Buttons/Check/Red"));
}

TEST_F(LegionCheckTest, APlayerDemotedMeanwhileDecidesNothing) {
  OpenApplications();
  // The post changes after the rows were drawn, so the buttons are still there to tap and the
  // right has to be checked at the tap.
  OwnMate()->post = LegionPost::Elite;
  for (const std::string& control :
       {Applicant(60452, "Pass"), Applicant(60318, "Reject"), std::string("Panel/Check/PassAll"),
        std::string("Panel/Check/RejectAll"), std::string("Panel/Check/Verify")}) {
    game.Tap(control);
    EXPECT_THAT(game.Requests(), IsEmpty()) << control;
  }
  // For a player with the right, the three controls for the whole list close the window. Here it
  // must stay open with its rows, since nothing was sent.
  EXPECT_TRUE(game.IsOpen(UI_LEGIONCHECK));
  EXPECT_THAT(game.Rows(kApplicants), ElementsAre("60318", "60452", "60990"));

  OwnMate()->post = LegionPost::Leader;
  game.Tap(Applicant(60452, "Pass"));
  EXPECT_THAT(game.Requests(), ElementsAre("LegionCheckYes(60452)"));
}

TEST_F(LegionCheckTest, PassingOrRejectingOneRemovesItsRowBeforeAnyAnswer) {
  OpenApplications();
  // Holding the answers shows that the rows go at the tap, without waiting for a reply.
  HoldAnswers();
  game.Tap(Applicant(60452, "Pass"));
  game.Tap(Applicant(60318, "Reject"));
  EXPECT_THAT(game.Requests(), ElementsAre("LegionCheckYes(60452)", "LegionCheckNo(60318)"));
  EXPECT_THAT(game.Rows(kApplicants), ElementsAre("60990"));
  HoldAnswers(false);
  // Once the answers are through, the store agrees with the window: three applicants, less one
  // passed and one rejected, leaves one.
  EXPECT_EQ(Store<LegionApplications>().applicants.size(), 1U);
}

TEST_F(LegionCheckTest, AnApplicantWithoutAnIdSendsNothing) {
  // Id 0 is what the all-at-once buttons send to mean every applicant. A row with that id must
  // stay silent, or one tap on it would decide the whole list.
  Store<LegionApplications>().applicants = {{0, "Nobody", 1, 0, 0}};
  OpenApplications();
  game.Tap(Applicant(0, "Pass"));
  game.Tap(Applicant(0, "Reject"));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(LegionCheckTest, TheAllAtOnceFormsAndTheSwitchSendAndClose) {
  const struct {
    std::string_view control;
    std::string request;
  } cases[]{{"Panel/Check/PassAll", "LegionCheckYes(0)"},
            {"Panel/Check/RejectAll", "LegionCheckNo(0)"},
            {"Panel/Check/Verify", "SetVerifyState(0)"}};
  for (const auto& each : cases) {
    // An empty list does not hold the three controls back. Each round opens the window again
    // because the control of the round before closed it.
    Store<LegionApplications>().applicants.clear();
    OpenApplications();
    EXPECT_THAT(game.Rows(kApplicants), IsEmpty());
    game.Tap(each.control);
    EXPECT_THAT(game.Requests(), ElementsAre(each.request));
    EXPECT_FALSE(game.IsOpen(UI_LEGIONCHECK)) << each.control;
  }
  // The switch sends the opposite of the stored state. Validate was 1 at the start, so the loop
  // sent 0; now that 0 is stored, the next tap sends 1.
  EXPECT_EQ(legion.Validate, 0);
  OpenApplications();
  game.Tap("Panel/Check/Verify");
  EXPECT_THAT(game.Requests(), ElementsAre("SetVerifyState(1)"));
}

TEST_F(LegionCheckTest, AnInvitedPlayerCannotBeInvitedAgain) {
  OpenWindow();
  EXPECT_TRUE(game.IsShown(Candidate(62015, "Invited")));
  EXPECT_FALSE(game.IsShown(Candidate(62015, "Invite")));
  EXPECT_FALSE(game.IsShown(Candidate(61877, "Invited")));
  EXPECT_EQ(game.Text(Candidate(61877, "Power")), "Power 12600");
  EXPECT_EQ(game.Picture(Candidate(61877, "Flag")), "flag_46");

  game.Tap(Candidate(61877, "Invite"));
  ASSERT_TRUE(game.IsOpen(UI_INVITEMAIL));
  // Paths without a prefix now resolve in the invitation window that the tap opened.
  game.Tap("Panel/OK");
  EXPECT_THAT(
      game.Requests(),
      ElementsAre(
          "OnIncrInvite(61877, \"Our legion would be glad to have you. Will you join us?\")"));
  EXPECT_FALSE(game.IsOpen(UI_INVITEMAIL));
  // The row changes over without a new list: the only request since the opening was the invitation
  // itself.
  EXPECT_TRUE(game.IsShown(Candidate(61877, "Invited")));
  EXPECT_FALSE(game.IsShown(Candidate(61877, "Invite")));

  // A fill the other way offers the invitation again.
  Get<LegionInvite>().UpdateOne({61877, "Hild Sorensen", 18, 12600, 46, 0});
  EXPECT_TRUE(game.IsShown(Candidate(61877, "Invite")));
  EXPECT_FALSE(game.IsShown(Candidate(61877, "Invited")));
}

TEST_F(LegionCheckTest, ATypedInvitationIsSentAndClosingSendsNothing) {
  OpenWindow();
  game.Tap(Candidate(61204, "Invite"));
  game.Tap("Panel/Bg/Close");
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Tap(Candidate(61204, "Invite"));
  game.Type("Panel/Message", "Come to the Wardens.");
  game.Tap("Panel/OK");
  EXPECT_THAT(game.Requests(), ElementsAre("OnIncrInvite(61204, \"Come to the Wardens.\")"));
}

TEST_F(LegionCheckTest, ASearchNeedsATextAndReplacesTheCandidates) {
  OpenWindow();
  // With an empty search text the button sends nothing, so the five candidates are not replaced.
  game.Tap("Panel/Invite/Search/Button");
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Type("Panel/Invite/Search/Input", "ma");
  game.Tap("Panel/Invite/Search/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("OnSelectInvitePlayer(\"ma\")"));
  EXPECT_THAT(game.Rows(kCandidates), ElementsAre("61204", "62015", "62911"));
  // Refresh drops the search result and brings back all five candidates.
  game.Tap("Panel/Invite/Refresh");
  EXPECT_THAT(game.Requests(), ElementsAre("OnFlushInvite()"));
  EXPECT_EQ(game.Rows(kCandidates).size(), 5U);
}

TEST_F(LegionCheckTest, TheRecruitmentNoticeStartsWithTheLegionsNameAndReachesTheChat) {
  OpenWindow();
  game.Tap("Panel/Invite/Notice");
  ASSERT_TRUE(game.IsOpen(UI_NOTICEINVITE));
  const std::string notice =
      "Grey Wardens is looking for active commanders. Join us and fight side by side!";
  EXPECT_EQ(game.Widget<InputState>("Panel/Text").text, notice);
  game.Tap("Panel/OK");
  EXPECT_THAT(game.Requests(), ElementsAre(Join("OnNoticeInvite(\"", notice, "\")")));
  EXPECT_FALSE(game.IsOpen(UI_NOTICEINVITE));
  // The sent notice returns as a chat line, kept in the list for its kind and carrying the
  // legion's id.
  const auto& lines = Room().kept[static_cast<int>(LineKind::Invitation)];
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()->ChatText, notice);
  EXPECT_EQ(lines.back()->LegionId, 31);

  // A player without a legion finds no notice without a name.
  DataLegion::Instance().LegionName.clear();
  // The text is built from the legion's name at opening. Without a name it is left wholly empty
  // instead of starting with a gap.
  GameUI::openUI(UI_NOTICEINVITE);
  game.Settle();
  EXPECT_EQ(game.Widget<InputState>("Panel/Text").text, "");
}

}  // namespace

}  // namespace drossmere::headless
