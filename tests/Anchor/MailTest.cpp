/*
 * Checks reading, emptying, deleting and answering mails, from the inbox row through the reader to
 * the request that is sent. A test stores its letters first, since the rows it taps are drawn from
 * them, and then opens one with OpenMail. Requests hands over what was sent since it was last
 * asked, so opening an unread letter puts a ReadMail in front of whatever the test does next.
 * Settle lets the answers arrive, and the checks before and after it tell what the window does at
 * once from what it does on the answer.
 */
#include "UI/Anchor/Mail.h"
#include "headless/state/Items.h"
#include "host/stores/DataLegion.h"
#include "host/tables/Items.h"
#include "tests/Anchor/InboxTest.h"

namespace drossmere::headless {

namespace {

// An id with no row in the item table, for a mail that carries something the client cannot draw.
constexpr int kMissingItem = 9999;

class MailTest : public InboxTest {
 protected:
  // The letter must already be in the mail store, or there is no row to tap. If it is unread, this
  // also sends ReadMail for it.
  void OpenMail(std::int64_t id) {
    OpenInbox();
    game.Tap("Panel/Tabs/Mail");
    game.Tap(Row(kMailGrid, id, "Open"));
  }
};

TEST_F(MailTest, TheReaderOffersWhatTheMailAllows) {
  // Take depends on the items still being there, accept on the invitation type. Reply needs a
  // sender other than 0 and is not offered on an invitation, though that has a sender too.
  const struct {
    const char* what;
    int type;
    std::int64_t sender;
    bool taken;
    bool take;
    bool accept;
    bool reply;
  } cases[]{
      {"a notice from the game", 0, 0, false, true, false, false},
      {"a player's mail", 0, 22760, false, true, false, true},
      {"an invitation", MailInfo::kLegionInvitation, 24518, false, true, true, false},
      {"a mail whose items were taken", 0, 22760, true, false, false, true},
  };
  for (const auto& [what, type, sender, taken, take, accept, reply] : cases) {
    SCOPED_TRACE(what);
    const MailRef letter = Letter(7);
    letter->type = type;
    letter->sender_id = sender;
    letter->isRecv = taken;
    letter->items = {{ITEM_ID::GOLD, 50}, {105, 2}};
    mail.Mails = {letter};
    OpenMail(7);
    EXPECT_EQ(game.Text("Panel/Bg/Title"), "Supplies");
    EXPECT_EQ(game.LookOf("Panel/Take").active, take);
    EXPECT_EQ(game.LookOf("Panel/Accept").active, accept);
    EXPECT_EQ(game.LookOf("Panel/Reply").active, reply);
    // Once taken, the items are no longer drawn, although the letter still holds them in its list.
    const Strings shown = taken ? Strings{} : Strings{"50", "2"};
    EXPECT_EQ(game.Column("Panel/Items/Grid", "Number"), shown);
    // Closing both inbox and reader makes the next case start from a fresh inbox, drawn from the
    // letter it has just stored.
    Host().windows.CloseAll();
  }
}

TEST_F(MailTest, OnlyAnUnreadMailIsReadAsItOpens) {
  const MailRef unread = Letter(7);
  const MailRef read = Letter(8);
  read->isRead = true;
  mail.Mails = {unread, read};
  OpenInbox();
  game.Tap("Panel/Tabs/Mail");
  EXPECT_TRUE(game.IsShown(Row(kMailGrid, 7, "Unread")));
  EXPECT_FALSE(game.IsShown(Row(kMailGrid, 8, "Unread")));

  game.Tap(Row(kMailGrid, 8, "Open"));
  // Nothing has been sent so far, so neither opening the inbox, nor changing the tab, nor opening
  // a read mail makes a request.
  EXPECT_THAT(game.Requests(), IsEmpty());
  GameUI::closeUI(UI_MAIL);
  game.Tap(Row(kMailGrid, 7, "Open"));
  EXPECT_THAT(game.Requests(), ElementsAre("ReadMail(7)"));
  GameUI::closeUI(UI_MAIL);
  game.Settle();
  EXPECT_FALSE(game.IsShown(Row(kMailGrid, 7, "Unread"))) << "the inbox follows the answer";
}

TEST_F(MailTest, TakingTheItemsPaysThemAndLeavesTheRowBare) {
  const MailRef letter = Letter(7);
  // Marked as read so that opening it sends no ReadMail, which leaves GetMailItem as the single
  // request below.
  letter->isRead = true;
  letter->items = {{ITEM_ID::GOLD, 50}, {kMissingItem, 1}, {105, 2}};
  mail.Mails = {letter};
  SetItem(ITEM_ID::GOLD, 100);
  OpenMail(7);
  // The two lists treat the missing item differently: the inbox row drops it and shows two icons,
  // while the reader keeps a cell for it with no number, so its list stays three long.
  EXPECT_THAT(game.Column(Row(kMailGrid, 7, "Items"), "Number"), ElementsAre("50", "2"))
      << "an item without a row has no icon";
  EXPECT_THAT(game.Column("Panel/Items/Grid", "Number"), ElementsAre("50", "", "2"))
      << "its cell stays as copied";

  game.Tap("Panel/Take");
  EXPECT_THAT(game.Requests(), ElementsAre("GetMailItem(7)"));
  // The reader is already closed before Settle is called. The gold is checked after it: 100 + 50 =
  // 150.
  EXPECT_FALSE(game.IsOpen(UI_MAIL));
  game.Settle();
  EXPECT_EQ(player.Gold(), 150);
  EXPECT_THAT(game.Rows(Row(kMailGrid, 7, "Items")), IsEmpty());
}

TEST_F(MailTest, DeleteNeedsNoConfirmationEvenWithItemsLeft) {
  const MailRef letter = Letter(7);
  letter->items = {{ITEM_ID::GOLD, 50}};
  mail.Mails = {letter, Letter(8)};
  OpenInbox();
  game.Tap("Panel/Tabs/Mail");
  game.Tap(Row(kMailGrid, 7, "Delete"));
  EXPECT_THAT(game.Requests(), ElementsAre("DeleteMail(7)"));
  EXPECT_THAT(game.Prompts(), IsEmpty());
  game.Settle();
  // Letter 8 is the one left, as 1000000000 - 8 gives 0999999992.
  EXPECT_THAT(game.Rows(kMailGrid), ElementsAre("0999999992"));
}

TEST_F(MailTest, AcceptAndReplyAnswerTheSender) {
  const MailRef invitation = Letter(7, "Join Grey Lantern");
  invitation->type = MailInfo::kLegionInvitation;
  invitation->sender = "Hesketh";
  invitation->sender_id = 24518;
  const MailRef letter = Letter(8, "About the refinery");
  letter->sender = "Eskelin";
  letter->sender_id = 22760;
  mail.Mails = {invitation, letter};
  // A legion id of 0 means the player is in none, so that InLegion below can turn true through the
  // invitation alone.
  DataLegion::Instance().LegionId = 0;

  OpenMail(7);
  game.Tap("Panel/Accept");
  // The answer carries the sender's id, 24518, and not the mail's id, 7.
  EXPECT_THAT(game.Requests(), ElementsAre("ReadMail(7)", "OnInviteAccept(24518)"));
  EXPECT_FALSE(game.IsOpen(UI_MAIL));
  game.Settle();
  EXPECT_TRUE(DataLegion::Instance().InLegion());
  EXPECT_THAT(game.Rows(kMailGrid), ElementsAre("0999999992")) << "the invitation is spent";

  // The inbox stayed open beneath the reader, so its row can be tapped without opening it again.
  game.Tap(Row(kMailGrid, 8, "Open"));
  game.Tap("Panel/Reply");
  EXPECT_FALSE(game.IsOpen(UI_MAIL));
  EXPECT_TRUE(game.IsOpen(UI_LEGIONMAIL));
  EXPECT_EQ(game.Text("Panel/To/Name"), "Eskelin");
  game.Type("Panel/Title", "Re: About the refinery");
  game.Type("Panel/Text", "Not this week.");
  game.Tap("Panel/Send");
  // The reply window shows the sender's name, but the request is addressed by the sender's id.
  EXPECT_THAT(game.Requests(),
              ElementsAre("ReadMail(8)",
                          "OnLegionMail(22760, \"Re: About the refinery\", \"Not this week.\")"));
}

TEST_F(MailTest, AnUnknownMailLeavesNothingToActOn) {
  const MailRef letter = Letter(7);
  letter->sender_id = 22760;
  letter->items = {{ITEM_ID::GOLD, 50}};
  mail.Mails = {letter};
  OpenMail(7);
  game.Requests();
  // The reader is still showing letter 7, with a title, an item and a sender, so whatever Create
  // fails to clear for the unknown id 99 would show up in the checks below.
  Get<Mail>().Create(99);
  EXPECT_EQ(game.Text("Panel/Bg/Title"), "");
  EXPECT_EQ(game.Text("Panel/Body"), "");
  for (const char* button : {"Panel/Take", "Panel/Accept", "Panel/Reply"}) {
    EXPECT_FALSE(game.IsShown(button)) << button;
  }
  EXPECT_THAT(game.Rows("Panel/Items/Grid"), IsEmpty());
}

}  // namespace

}  // namespace drossmere::headless
