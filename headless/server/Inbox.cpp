/*
 * Delivers sample attacks and mails one at a time, and carries out the reading, deleting and
 * emptying of mails and the taking up of legion invitations. A delivery copies a stored sample,
 * marks it as new, appends it to the client's list, raises a badge and redraws the inbox. The
 * isLook mark of a report decides whether the summary of attacks opens on entering the city, and
 * is set once the summary has been shown.
 */
#include "headless/state/Inbox.h"

#include <algorithm>
#include <memory>

#include "Config/Globals.h"
#include "UI/Anchor/Anchor.h"
#include "UI/Anchor/InjuredInfo.h"
#include "UI/Anchor/Mail.h"
#include "UI/Legion/LegionMail.h"
#include "UI/Notice/Notice.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "host/GGameClientMessages.h"
#include "host/stores/AnchorAttribute.h"
#include "host/stores/DataLegion.h"
#include "host/stores/NoticeAttribute.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {
namespace {

/// The legion that invites the player in the sample mail.
constexpr int kInvitingLegion = 52;
constexpr int kInvitingLegionLevel = 2;

/// The inbox follows every change, whether it is open or not.
void RefreshInbox() { Get<Anchor>().Initialize(); }

// Takes the count as a pointer to member, so that one routine serves attacks and mails alike.
void RaiseBadge(BoundValue ValueAttribute::*badge) {
  ValueAttribute& values = ValueAttribute::Instance();
  (values.*badge).Set((values.*badge).Get() + 1);
  values.UpdateAnchorValue();
}

bool HasUnseenAttacks() {
  const auto& reports = AnchorAttribute::Instance().Anchors_Def;
  // An empty entry counts as seen, so it cannot open the summary by itself.
  return std::any_of(reports.begin(), reports.end(),
                     [](const AnchorRef& report) { return report && !report->isLook; });
}

// Guards the arrival events, which can be called for before there is a player to receive anything.
void RequireWorld() {
  if (!DataStore::CanUsed()) throw CommandError("the player has not entered the world yet");
}

// Hands out the records in order and moves the caller's counter on, which lives in the store and
// so outlasts the call. With 3 records the calls give places 0, 1 and 2, and the fourth throws.
template <class Record>
Record TakeNext(const std::vector<Record>& waiting, std::size_t& delivered, std::string_view what) {
  if (delivered == waiting.size()) {
    throw CommandError(Join("the sample ", what, " have all been delivered"));
  }
  return waiting[delivered++];
}

void DeliverAttack() {
  InboxDeliveries& deliveries = Store<InboxDeliveries>();
  AnchorInfo report = TakeNext(deliveries.attacks, deliveries.attacksDelivered, "attacks");
  // The report is a copy, so clearing its mark leaves the stored sample as it was.
  report.isLook = false;
  AnchorAttribute::Instance().Anchors_Def.push_back(std::make_shared<AnchorInfo>(report));
  Remark(Join(report.name, " has attacked the city"));
  RaiseBadge(&ValueAttribute::DefValue);
  RefreshInbox();
}

void DeliverMail() {
  InboxDeliveries& deliveries = Store<InboxDeliveries>();
  MailInfo mail = TakeNext(deliveries.mails, deliveries.mailsDelivered, "mails");
  mail.isRead = false;
  mail.isRecv = false;
  MailAttribute::Instance().Mails.push_back(std::make_shared<MailInfo>(mail));
  RaiseBadge(&ValueAttribute::MailValue);
  RefreshInbox();
}

void ReadMailNow(std::int64_t mailId) {
  const MailRef mail = MailAttribute::Instance().getMail(mailId);
  // A repeated request, or one for a mail that is gone, changes nothing and redraws nothing.
  if (!mail || mail->isRead) return;
  mail->isRead = true;
  RefreshInbox();
}

void DeleteMailNow(std::int64_t mailId) {
  auto& mails = MailAttribute::Instance().Mails;
  const auto removed = std::erase_if(
      mails, [mailId](const MailRef& mail) { return mail && mail->mail_id == mailId; });
  if (removed > 0) RefreshInbox();
}

void TakeAttachments(std::int64_t mailId) {
  const MailRef mail = MailAttribute::Instance().getMail(mailId);
  if (!mail) return ShowPrompt(kUnknown);
  // This mark keeps the items from being handed out twice. It is set below once they have been
  // added, and taking them also counts as reading the mail.
  if (mail->isRecv) return ShowPrompt(kCannotNow);
  for (const MailItemInfo& item : mail->items) AddItem(item.item_table_id, item.item_num);
  mail->isRecv = true;
  mail->isRead = true;
  AnnounceStateChange();
  RefreshInbox();
}

void JoinInvitingLegion(std::int64_t senderId) {
  DataLegion& legion = DataLegion::Instance();
  if (legion.InLegion()) {
    ShowPrompt(kInLegionAlready);
    return;
  }
  // The player joins this one legion whoever sent the mail; the sender's id only picks the
  // invitations to remove.
  legion.LegionId = kInvitingLegion;
  legion.Level = kInvitingLegionLevel;
  // An invitation is spent once it is taken.
  std::erase_if(MailAttribute::Instance().Mails, [senderId](const MailRef& mail) {
    // Each invitation from this sender goes, while other senders' invitations and ordinary mails
    // stay.
    return mail && mail->type == MailInfo::kLegionInvitation && mail->sender_id == senderId;
  });
  Remark("The player has joined the legion");
  RefreshHub();
  RefreshInbox();
}

// Samples

void ShowSampleMail() {
  const auto& mails = MailAttribute::Instance().Mails;
  // The search below needs at least one mail, because the end iterator must not be dereferenced.
  // DeliverMail either adds one or throws.
  if (mails.empty()) DeliverMail();
  // The newest is the mail with the highest id, wherever it stands in the list.
  const MailRef& newest =
      *std::max_element(mails.begin(), mails.end(),
                        [](const MailRef& a, const MailRef& b) { return a->mail_id < b->mail_id; });
  if (!newest->isRead) GGameClientMessages::ReadMail(newest->mail_id);
  Open<Mail>().Create(newest->mail_id);
}

void ShowSampleInjuries() {
  if (!HasUnseenAttacks()) {
    const InboxDeliveries& deliveries = Store<InboxDeliveries>();
    auto& reports = AnchorAttribute::Instance().Anchors_Def;
    // With 1 of 3 samples delivered, the second arrives. With 3 of 3, the last report is reused if
    // there is one; otherwise DeliverAttack is still called and throws, which tells the user that
    // the samples are used up.
    if (deliveries.attacksDelivered < deliveries.attacks.size() || reports.empty() ||
        !reports.back()) {
      DeliverAttack();
    } else {
      // Once the sample attacks are used up, the newest one is shown again.
      reports.back()->isLook = false;
    }
  }
  GameUI::openUI(UI_INJURED);
}

}  // namespace

// Does nothing without an unseen report. The marks are set after the window is opened, and they
// cover the whole list, not just its newest entry.
void ShowUnseenAttacks() {
  if (!HasUnseenAttacks()) return;
  GameUI::openUI(UI_INJURED);
  // Shown once: the summary is not offered again for the same attacks.
  for (const AnchorRef& report : AnchorAttribute::Instance().Anchors_Def) {
    if (report) report->isLook = true;
  }
}

void AddInbox(Catalogue& catalogue) {
  catalogue.Event("attacked", "another player attacks the city, and a report arrives",
                  [](const Arguments&) {
                    RequireWorld();
                    DeliverAttack();
                  });
  catalogue.Event("mail", "a mail arrives", [](const Arguments&) {
    RequireWorld();
    DeliverMail();
  });

  catalogue.Sample(UI_MAIL, ShowSampleMail);
  catalogue.Sample(UI_INJURED, ShowSampleInjuries);
  catalogue.Sample(UI_NOTICE, [] {
    GameUI::openUI(UI_NOTICE);
    NoticeAttribute::UpdateCheckTime();
  });
  catalogue.Sample(UI_LEGIONMAIL, [] {
    Open<LegionMail>().Init(0, Util::GetStringManager("LegionPeoples_OnClickLegionMail"));
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::ReadMail(std::int64_t mailId) {
  Send(Call(__func__, mailId), [=] { ReadMailNow(mailId); });
}

void GGameClientMessages::DeleteMail(std::int64_t mailId) {
  Send(Call(__func__, mailId), [=] { DeleteMailNow(mailId); });
}

void GGameClientMessages::GetMailItem(std::int64_t mailId) {
  SendSpending(Call(__func__, mailId), [=] { TakeAttachments(mailId); });
}

void GGameClientMessages::OnInviteAccept(std::int64_t senderId) {
  Send(Call(__func__, senderId), [=] { JoinInvitingLegion(senderId); });
}

void GGameClientMessages::OnLegionMail(std::int64_t playerId, std::string_view title,
                                       std::string_view text) {
  // No handler is given, so a legion mail adds nothing to the lists kept here.
  Unanswered(__func__, playerId, title, text);
}

}  // namespace drossmere
