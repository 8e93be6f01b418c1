/*
 * Covers the chat window from typing to display: cooldowns and refusals, the tab as the channel of
 * the text, the shape and height of lines, badges, and what survives closing. A test sets the
 * samples or stores, opens the chat from the city, acts on widgets by path and checks what the
 * game recorded. Reading prompts or requests also empties the record, so each expectation sees
 * just what came after the one before it. Heights and widths are written as sums, to show which
 * parts they are made of.
 */
#include "tests/CHAT/ChatTest.h"

#include "headless/state/LegionJoin.h"
#include "host/Common.h"
#include "host/StateStorage.h"
#include "host/VideoManager.h"
#include "host/stores/AnchorAttribute.h"
#include "host/stores/DataLegion.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere::headless {

namespace {

// The height is local to the parent, so results compare only between lines of one list.
double HeightOf(const Game& game, std::string_view path) {
  return game.Find(path).GetLocalPosition().y;
}

TEST_F(ChatTest, TheWorldCooldownIsToldInWholeSecondsAndTheTextStays) {
  OpenChat();
  // The prompt tells the whole seconds left plus one: 999 ms gives 0 + 1 = 1, 1000 ms gives 1 + 1
  // = 2 and 29500 ms gives 29 + 1 = 30. Plain rounding up would tell 1 for 1000 ms.
  const std::pair<Milliseconds, std::string> cases[]{
      {1, "110301(1)"}, {999, "110301(1)"}, {1000, "110301(2)"}, {29500, "110301(30)"}};
  for (const auto& [left, prompt] : cases) {
    game.Type(kInput, "Anyone?");
    // Set directly before the tap, since the case of 1000 ms would read 1 instead of 2 if a single
    // millisecond passed first.
    Room().worldReady = Host().clock.Now() + left;
    game.Tap(kSend);
    EXPECT_THAT(game.Prompts(), ElementsAre(prompt)) << left;
    EXPECT_EQ(InputText(), "Anyone?");
  }
  // A ready time equal to now already lets the line through; the bound is not strict.
  Room().worldReady = Host().clock.Now();
  game.Tap(kSend);
  EXPECT_THAT(game.Requests(), ElementsAre(R"(ChatMessage(0, "Anyone?"))"));
  EXPECT_EQ(InputText(), "");
  EXPECT_THAT(game.Column(kWorldLines, "Text"), ElementsAre("Anyone?"));
  EXPECT_THAT(game.Column(kWorldLines, "Name"), ElementsAre("<Grey Wardens> Halloran"));

  Write("Again");
  EXPECT_THAT(game.Prompts(), ElementsAre("110301(30)")) << "the host started the cooldown";
}

TEST_F(ChatTest, RefusedLinesStayInTheInput) {
  OpenChat();
  // This tap sends an empty input. It leaves neither a request nor a prompt, so the lists read
  // below hold just the result of the three blanks.
  game.Tap(kSend);
  Write("   ");
  EXPECT_THAT(game.Requests(), ElementsAre(R"(ChatMessage(0, "   "))")) << "blanks are sent";
  EXPECT_THAT(game.Prompts(), IsEmpty()) << "an empty text is not even refused aloud";

  game.Tap("Panel/Tabs/System");
  Write("Hello?");
  EXPECT_THAT(game.Prompts(), ElementsAre("190007"));
  EXPECT_EQ(InputText(), "Hello?");

  game.Tap("Panel/Tabs/Legion");
  // By the rule of whole seconds plus one, 4200 ms is told as 4 + 1 = 5.
  Room().legionReady = Host().clock.Now() + 4200;
  // "Hello?" was refused on the system tab and is still in the input. It is tried again here and
  // on the private tab, because an empty input would raise no prompt.
  game.Tap(kSend);
  EXPECT_THAT(game.Prompts(), ElementsAre("110302(5)"));

  game.Tap("Panel/Tabs/Private");
  game.Tap(kSend);
  EXPECT_THAT(game.Prompts(), ElementsAre("110300")) << "there is no partner";
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(ChatTest, ANewPlayerMayNeitherWriteNorTypeToTheWorld) {
  player.Level = Common::WORLD_CHAR_OPEN_LEVEL - 1;
  OpenChat();
  // The prompt comes while typing, before Send is tapped, and the typed text is taken out again.
  game.Type(kInput, "Hi");
  EXPECT_THAT(game.Prompts(), ElementsAre("110016"));
  EXPECT_EQ(InputText(), "");
  // The level gate holds for the world alone: the same player may send the same text to the
  // legion, whose channel is the 1 in the request.
  game.Tap("Panel/Tabs/Legion");
  Write("Hi");
  EXPECT_THAT(game.Requests(), ElementsAre(R"(ChatMessage(1, "Hi"))"));
}

TEST_F(ChatTest, TheWorldOpensAtTheLevelThatTheHostGives) {
  Gates().WORLD_CHAR_OPEN_LEVEL = player.Level + 1;
  OpenChat();
  game.Type(kInput, "Hi");
  EXPECT_THAT(game.Prompts(), ElementsAre("110016"));
  // The level is lowered while the window is open, so it has to be read at each try and not kept
  // from the opening.
  Gates().WORLD_CHAR_OPEN_LEVEL = player.Level;
  Write("Hi");
  EXPECT_THAT(game.Requests(), ElementsAre(HasSubstr("Hi")));
}

TEST_F(ChatTest, TheShownTabIsAlwaysTheChannelThatTheTextGoesTo) {
  // Turned to a partner right after the first opening, before the starting tab first shows.
  game.Show(CITY_MAIN);
  GameUI::openUI(UI_CHAT);
  chat.ChangePrivatePlayer(kAda, "Ada");
  game.Settle();
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Private"));
  EXPECT_EQ(chat.GetChatType(), ChatChannel::Private);
  Write("Hello Ada");
  EXPECT_THAT(game.Requests(), ElementsAre(R"(ChatPrivateMessage(501, "Hello Ada"))"));
  // The partner turned to is also at the front of the stored partners.
  EXPECT_EQ(ChatAttribute::Instance().PrivateChatPlayers.front().PlayerName, "Ada");

  game.Tap("Panel/Close");
  OpenChat();
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Private"));
  EXPECT_EQ(game.Text("Panel/Private/Partner/Name"), "Ada") << "the kept partner is named";

  game.Tap("Panel/Tabs/Legion");
  game.Tap("Panel/Close");
  OpenChat();
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Legion"));
  // Each tab is read for itself, so a checked legion tab does not yet prove that the world tab was
  // turned off.
  EXPECT_FALSE(game.IsChecked("Panel/Tabs/World"));
  Write("Donate, please");
  EXPECT_THAT(game.Requests(), ElementsAre(R"(ChatMessage(1, "Donate, please"))"));
}

TEST_F(ChatTest, ThePrivateTabTakesTheLatestPartnerOnlyWhenThereIsNone) {
  ChatAttribute::Instance().PrivateChatPlayers = {{kBors, "Bors"}, {kAda, "Ada"}};
  OpenChat();
  game.Tap("Panel/Tabs/Private");
  EXPECT_EQ(game.Text("Panel/Private/Partner/Name"), "Bors");
  // Both players' lines land in the one private list, although Bors is the partner.
  Say(LineKind::Private, kAda, "Psst");
  Say(LineKind::Private, kBors, "Hey");
  EXPECT_THAT(game.Column("Panel/Private/Scroll/Lines", "Text"), ElementsAre("Psst", "Hey"));
}

TEST_F(ChatTest, TheOldestLineOfATypeGoesAtTheThirtyFirstAndNoOtherMoves) {
  samples.kept.push_back(Line(LineKind::Invitation, kAda, "Join Blue!"));
  samples.kept.back().legionId = 77;
  // Thirty world lines fill their type to its limit, and the invitation makes 31 rows in all.
  for (int i = 1; i <= 30; ++i) samples.kept.push_back(Line(LineKind::World, kBors, Join(i)));
  OpenChat();
  EXPECT_EQ(game.Rows(kWorldLines).size(), 31U);
  // This is the line "2". Once "1" has gone it is the first row, so its height is read again below
  // under index 1.
  const double second = HeightOf(game, Join(kWorldLines, "/OtherText[2]"));
  const double invitation = HeightOf(game, Join(kWorldLines, "/OtherInvite"));
  // A line with one row of text takes 30 + 24 + 50 = 104. The invitation has the 30 world lines
  // below it and so stands at 31 * 104 = 3224.
  EXPECT_EQ(invitation, 31 * (30 + 24 + 50)) << "lines rise by their heights, the types mixed";

  Say(LineKind::World, kAda, "31");
  const auto texts = game.Column(kWorldLines, "Text");
  // The count stays at 31, because the new world line pushed out "1", the oldest of its own type.
  EXPECT_EQ(texts.size(), 31U);
  EXPECT_EQ(texts.front(), "2");
  EXPECT_THAT(texts, Contains("Join Blue!")) << "the invitation is of another type";
  EXPECT_EQ(HeightOf(game, Join(kWorldLines, "/OtherText[1]")), second);
  EXPECT_EQ(HeightOf(game, Join(kWorldLines, "/OtherInvite")), invitation);
  // Nothing closes up after the removal: the new line stands at 3224 + 104 = 3328.
  EXPECT_EQ(HeightOf(game, Join(kWorldLines, "/OtherText[30]")), invitation + 30 + 24 + 50)
      << "the new line lies above the newest by its own height";
}

TEST_F(ChatTest, LinesAreShapedByWhoSaidWhat) {
  // A shared battle is told by a sentence built from the context and the target, so the line's own
  // text must not appear.
  SampleLine report = Line(LineKind::World, kAda, "ignored");
  report.context = ChatContext::SharedDefence;
  report.target = "Bors";
  report.videoId = 12;
  samples.kept = {Line(LineKind::World, player.PlayerId, "One"),
                  Line(LineKind::World, player.PlayerId, "Two\nlines"), report,
                  Line(LineKind::Legion, 0, "Ada gave 100 coins.\nThanks!"),
                  Line(LineKind::System, 0, "Maintenance at two")};
  OpenChat();
  EXPECT_THAT(game.Rows(kWorldLines), ElementsAre("SelfText", "SelfText", "OtherReport"));
  EXPECT_EQ(game.LookOf(Join(kWorldLines, "/SelfText[1]/Text")).position.x, 0);
  // The text of a single row stays at 0, while a line break moves it to the full width of 475.
  EXPECT_EQ(game.LookOf(Join(kWorldLines, "/SelfText[2]/Text")).position.x, -475);
  EXPECT_EQ(game.Text(Join(kWorldLines, "/OtherReport/Text")),
            "I held my city against Bors. Watch the battle!");
  // Three letters at 12 each and 50 more give a width of 86.
  EXPECT_EQ(game.LookOf(Join(kWorldLines, "/SelfText[1]/Bg")).scale, Vector3(3 * 12 + 50, 54));
  // The report's 46 letters would come to 46 * 12 + 50 = 602 by the same sum, but the width stays
  // at 475.
  EXPECT_EQ(game.LookOf(Join(kWorldLines, "/OtherReport/Bg")).scale, Vector3(475, 54));

  game.Tap("Panel/Tabs/Legion");
  const std::string legion = "Panel/Legion/Scroll/Lines/LegionSystem";
  EXPECT_EQ(game.LookOf(Join(legion, "/Line")).position.y, -24);
  // As the only line of its list it stands at its own height: two rows of text at 24 each and 30
  // more, 78 together.
  EXPECT_EQ(HeightOf(game, legion), 30 + 48);

  game.Tap("Panel/Tabs/System");
  const std::string notice = "Panel/System/Scroll/Lines/OtherText";
  EXPECT_FALSE(game.IsShown(Join(notice, "/RankIcon")));
  // The sender is 0, the game itself, so there is no player whose card could open.
  game.Tap(Join(notice, "/Head"));
  EXPECT_FALSE(game.IsOpen(UI_CHATINFO));

  game.Tap("Panel/Tabs/World");
  game.Tap(Join(kWorldLines, "/OtherReport/Button"));
  // The numbers are the line's videoId and its sender, 501, not the target named in the text. No
  // report is left in m_AnchorInfo.
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, VIDEO, 12, 501)"));
  EXPECT_EQ(VideoManager::Instance().m_AnchorInfo, nullptr);
}

TEST_F(ChatTest, AnInvitationJoinsOnlyAPlayerWithoutALegion) {
  samples.kept = {Line(LineKind::Invitation, kAda, "Join Blue!")};
  samples.kept.back().legionId = 77;
  Store<LegionDirectory>().legions.push_back({77, "Blue", 3, 10, 30, false, "Ansel Pryor"});
  OpenChat();
  const std::string join = Join(kWorldLines, "/OtherInvite/Button");
  // The test player starts out in a legion, so the first tap gives a prompt and sends nothing.
  game.Tap(join);
  EXPECT_THAT(game.Prompts(), ElementsAre("130045"));
  EXPECT_THAT(game.Requests(), IsEmpty());

  // A LegionId of 0 means no legion, and the open line honours it at the next tap.
  DataLegion::Instance().LegionId = 0;
  game.Tap(join);
  EXPECT_THAT(game.Requests(), ElementsAre("AddLegion(77)"));
  EXPECT_TRUE(game.IsChecked(Join(join, "/Joined")));
  // The line carries just the id 77; the name comes from the directory entry added above.
  EXPECT_EQ(DataLegion::Instance().LegionName, "Blue");
}

TEST_F(ChatTest, BadgesCountWhatArrivesElsewhereAndATabClearsItsOwn) {
  OpenChat();
  Say(LineKind::World, kAda, "Seen at once");
  Say(LineKind::Legion, kBors, "Not seen yet");
  Say(LineKind::System, 0, "Maintenance at two");
  // The world tab is the shown one, so its line is not counted. Legion and system add one each,
  // which makes the total of 2.
  EXPECT_EQ(values.WorldChat.Get(), 0);
  EXPECT_EQ(values.LegionChat.Get(), 1);
  EXPECT_EQ(game.Text("Panel/Tabs/Legion/Hint/Label"), "1");
  EXPECT_EQ(values.ChatValue.Get(), 2);

  game.Tap("Panel/Tabs/Legion");
  EXPECT_EQ(values.LegionChat.Get(), 0);
  // Showing the legion tab takes its one off the total, 2 - 1 = 1, and the unread system line
  // remains.
  EXPECT_EQ(values.ChatValue.Get(), 1);
  EXPECT_FALSE(game.IsShown("Panel/Tabs/Legion/Hint"));
}

TEST_F(ChatTest, NoLineIsLostWhileTheWindowIsClosed) {
  OpenChat();
  // Kept across the closing to prove that the window's objects are really destroyed, not just
  // hidden.
  const Object lines = game.Find(kWorldLines);
  game.Tap("Panel/Close");
  Say(LineKind::World, kAda, "While away");
  chat.ChangePrivatePlayer(kAda, "Ada");
  EXPECT_FALSE(lines);
  EXPECT_EQ(chat.GetChatType(), ChatChannel::World) << "a closed window is not turned";
  // World is still the chosen channel, yet its line counts as unread while no window shows it.
  EXPECT_EQ(ValueAttribute::Instance().ChatValue.Get(), 1);

  OpenChat();
  EXPECT_THAT(game.Column(kWorldLines, "Text"), ElementsAre("While away"));
  EXPECT_EQ(ValueAttribute::Instance().ChatValue.Get(), 0);
}

TEST_F(ChatTest, ALegionTabKeptAfterLeavingTheLegionTurnsToTheWorld) {
  OpenChat();
  game.Tap("Panel/Tabs/Legion");
  game.Tap("Panel/Close");
  // The legion is left while the window is closed, so the kept tab has to be checked again at the
  // next opening.
  DataLegion::Instance().LegionId = 0;
  OpenChat();
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/World"));
  EXPECT_EQ(chat.GetChatType(), ChatChannel::World);
}

TEST_F(ChatTest, AReplaySharedFromTheBattleScreenIsAWorldLine) {
  game.Show(CITY_MAIN);
  game.Cause("battle VIDEO");
  game.Tap("Bottom/Corvel/video/share");
  // The request names the report by its id, while the replay below is loaded by the video's own
  // number, 7.
  EXPECT_THAT(game.Requests(), ElementsAre("ChatMessageVideo(31)"));
  game.Show(CITY_MAIN);
  game.Tap("Chat/Panel/Grid/0_chat/Button");
  EXPECT_THAT(game.Column(kWorldLines, "Text"),
              ElementsAre("I attacked Brannock. Watch the battle!"));
  game.Tap(Join(kWorldLines, "/SelfReport/Button"));
  EXPECT_THAT(game.Scenes(), Contains("LoadLevel(FIGHTING, VIDEO, 7, 10233)"));
}

TEST_F(ChatTest, ASharedDefenceNamesItsAttacker) {
  game.Show(CITY_MAIN);
  // The id and video_id differ on purpose: the request must carry 42, not 16.
  const auto report =
      std::make_shared<AnchorInfo>(AnchorInfo{.id = 42, .video_id = 16, .name = "Ulverne"});
  AnchorAttribute::Instance().Anchors_Def.push_back(report);
  VideoManager::Instance().PlayVideo(report->video_id);
  VideoManager::Instance().m_AnchorInfo = report;
  game.Settle();
  game.Tap("Bottom/Corvel/video/share");
  EXPECT_THAT(game.Requests(), ElementsAre("ChatMessageVideo(42)"));
  game.Show(CITY_MAIN);
  game.Tap("Chat/Panel/Grid/0_chat/Button");
  EXPECT_THAT(game.Column(kWorldLines, "Text"), Contains(HasSubstr("Ulverne")));
  // Brannock is the opponent in the replay shared by the test above; here the name must come from
  // the defence report.
  EXPECT_THAT(game.Column(kWorldLines, "Text"), Not(Contains(HasSubstr("Brannock"))));
}

TEST_F(ChatTest, TranslationIsSwitchedAndStored) {
  OpenChat();
  game.Tap("Panel/Translate");
  EXPECT_THAT(game.Prompts(), ElementsAre("100011"));
  EXPECT_TRUE(game.IsShown("Panel/Translate/On"));
  // The setting is stored as the words "True" and "False", not as a number.
  EXPECT_EQ(StateStorage::LoadPublicString("AutoLanguage"), "True");
  game.Tap("Panel/Translate");
  EXPECT_THAT(game.Prompts(), ElementsAre("100012"));
  EXPECT_FALSE(game.IsShown("Panel/Translate/On"));
  EXPECT_EQ(StateStorage::LoadPublicString("AutoLanguage"), "False");
}

}  // namespace

}  // namespace drossmere::headless
