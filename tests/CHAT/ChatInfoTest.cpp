/*
 * Exercises the card that opens from the head beside a chat line, together with the list of
 * blocked players and the picker of private partners. Each test opens the chat through the shared
 * fixture, taps widgets by their paths and reads back the requests, prompts and texts that follow.
 * The constructor keeps one line from each of two players before the chat opens, so both head
 * paths lead to a card.
 */
#include "UI/CHAT/ChatInfo.h"
#include "tests/CHAT/ChatTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kAdaHead = "UI_CHAT:Panel/World/Scroll/Lines/OtherText[1]/Head";
constexpr const char* kBorsHead = "UI_CHAT:Panel/World/Scroll/Lines/OtherText[2]/Head";

class ChatInfoTest : public ChatTest {
 protected:
  ChatInfoTest() {
    samples.kept = {Line(LineKind::World, kAda, "Hello"), Line(LineKind::World, kBors, "Hi")};
  }
};

TEST_F(ChatInfoTest, TheCardNamesTheSenderAndItsLegion) {
  OpenChat();
  game.Tap(kAdaHead);
  EXPECT_EQ(game.Text("Panel/Name"), "Ada");
  EXPECT_EQ(game.Text("Panel/Legion"), "<Blue>");
  game.Back();
  game.Tap(kBorsHead);
  // Bors has no Legion in the fixture. The same label that held "<Blue>" a moment ago must now be
  // empty, so nothing of Ada's card may be left over.
  EXPECT_EQ(game.Text("Panel/Legion"), "") << "no brackets without a legion";

  // The last head tapped was Bors's, so the visit goes to 502.
  game.Tap("Panel/Grid/1Visit");
  EXPECT_FALSE(game.IsOpen(UI_CHATINFO));
  EXPECT_THAT(game.Requests(), ElementsAre("VisitPlayer(502)"));
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(CITY)"));
  EXPECT_EQ(game.Text("PlayerInfo/Panel/Name"), "Bors");
}

TEST_F(ChatInfoTest, BlockingAsksFirstAndBlocksThePlayerOfTheClick) {
  OpenChat();
  game.Tap(kAdaHead);
  game.Tap("Panel/Grid/3Block");
  EXPECT_THAT(game.Prompts(), ElementsAre("190009(Ada)"));
  game.No();
  EXPECT_TRUE(game.IsOpen(UI_CHATINFO));
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap("Panel/Grid/3Block");
  // Takes the repeated question out of the recorded prompts; its text was checked above.
  game.Prompts();
  // The card is filled with another line while the question is open.
  Get<ChatInfo>().SetInfo(MakeLine(Line(LineKind::World, kBors, "Hi")));
  // The answer must act on 501, whom the card showed when Block was tapped, although it holds 502
  // by now.
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("MaskPlayer(501)"));
  EXPECT_FALSE(game.IsOpen(UI_CHATINFO));

  // Ada's line is only queued here; the cause inside Say then hands out both. Hers is dropped,
  // while her "Hello" from before the block stays.
  samples.script.push_back(Line(LineKind::World, kAda, "You cannot hear me"));
  Say(LineKind::World, kBors, "But me");
  EXPECT_THAT(game.Column("Panel/World/Scroll/Lines", "Text"),
              ElementsAre("Hello", "Hi", "But me"));
}

TEST_F(ChatInfoTest, ReportingAsksFirst) {
  OpenChat();
  game.Tap(kBorsHead);
  game.Tap("Panel/Grid/4Report");
  EXPECT_THAT(game.Prompts(), ElementsAre("190008(Bors)"));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("ReportPlayer(502)"));
  EXPECT_FALSE(game.IsOpen(UI_CHATINFO));
}

TEST_F(ChatInfoTest, APrivateChatFromTheCardTurnsTheWindowToThatPartner) {
  OpenChat();
  game.Tap(kAdaHead);
  game.Tap("Panel/Grid/2Private");
  EXPECT_FALSE(game.IsOpen(UI_CHATINFO));
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Private"));
  EXPECT_EQ(game.Text("Panel/Private/Partner/Name"), "Ada");
  Write("Just us");
  EXPECT_THAT(game.Requests(), ElementsAre(R"(ChatPrivateMessage(501, "Just us"))"));
  EXPECT_THAT(game.Column("Panel/Private/Scroll/Lines", "Text"), ElementsAre("Just us"));
}

TEST_F(ChatInfoTest, UnblockingRemovesTheRowAtOnce) {
  ChatAttribute::Instance().MaskPlayers = {
      {kAda, "Ada", 9, 40}, {kBors, "Bors", 14, 90}, {503, "Cato", 3, 0}};
  OpenChat();
  game.Tap("Panel/World/MaskList");
  EXPECT_THAT(game.Column("Panel/Scroll/Grid", "Level"), ElementsAre("Lv.9", "Lv.14", "Lv.3"));
  // Rows count from 1, so this is Bors. The names are read without reopening the list, which shows
  // that the row itself goes.
  game.Tap("Panel/Scroll/Grid/Item[2]/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("CancelMaskPlayer(502)"));
  EXPECT_THAT(game.Column("Panel/Scroll/Grid", "Name"), ElementsAre("Ada", "Cato"));

  game.Tap("Panel/Close");
  ChatAttribute::Instance().MaskPlayers.clear();
  game.Tap("Panel/World/MaskList");
  EXPECT_THAT(game.Rows("Panel/Scroll/Grid"), IsEmpty());
}

TEST_F(ChatInfoTest, ThePickerMakesThePickedPlayerThePartner) {
  // The front entry is the one that the private tab takes as partner.
  ChatAttribute::Instance().PrivateChatPlayers = {{kBors, "Bors"}, {kAda, "Ada"}};
  OpenChat();
  game.Tap("Panel/Tabs/Private");
  EXPECT_EQ(game.Text("Panel/Private/Partner/Name"), "Bors");
  game.Tap("Panel/Private/Partner");
  EXPECT_THAT(game.Column("Panel/Grid", "Label"), ElementsAre("Bors", "Ada"));
  game.Tap("Panel/Grid/Partner[2]");
  EXPECT_FALSE(game.IsOpen(UI_SELECT_PAIRVATE));
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Private"));
  EXPECT_EQ(game.Text("Panel/Private/Partner/Name"), "Ada");
}

}  // namespace

}  // namespace drossmere::headless
