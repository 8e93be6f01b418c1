#include "headless/state/Inbox.h"

#include <algorithm>

#include "headless/state/Loader.h"
#include "host/stores/AnchorAttribute.h"
#include "host/stores/NoticeAttribute.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, AnchorInfo& report) {
  in("id", report.id)("name", report.name)("level", report.level)("rankNum", report.rankNum);
  in("time", report.time)("win", report.win)("money", report.money)("rank", report.rank);
  in("video_id", report.video_id)("isLook", report.isLook)("isFuckback", report.isFuckback);
}

static void Describe(Fields& in, AnchorAttribute& anchors) {
  in("Anchors_Atk", anchors.Anchors_Atk)("Anchors_Def", anchors.Anchors_Def);
  in.RequireUnique(anchors.Anchors_Atk, &AnchorInfo::id);
  in.RequireUnique(anchors.Anchors_Def, &AnchorInfo::id);
}

static void Describe(Fields& in, MailItemInfo& item) {
  in("item_table_id", item.item_table_id)("item_num", item.item_num);
}

static void Describe(Fields& in, MailInfo& mail) {
  in("mail_id", mail.mail_id)("type", mail.type)("title", mail.title)("comment", mail.comment);
  in("sender", mail.sender)("sender_id", mail.sender_id)("expire_time", mail.expire_time);
  in("isRead", mail.isRead)("isRecv", mail.isRecv)("items", mail.items);
}

static void Describe(Fields& in, MailAttribute& mail) {
  in("Mails", mail.Mails);
  in.RequireUnique(mail.Mails, &MailInfo::mail_id);
}

static void Describe(Fields& in, NoticeInfo& notice) {
  in("id", notice.id)("title", notice.title)("context", notice.context);
}

static void Describe(Fields& in, NoticeAttribute& notices) {
  in("Notices", notices.Notices);
  in.RequireUnique(notices.Notices, &NoticeInfo::id);
}

static void Describe(Fields& in, InboxDeliveries& deliveries) {
  in("attacks", deliveries.attacks)("mails", deliveries.mails);
}

void LoadInbox(Loader& load) {
  load.Player<AnchorAttribute>("AnchorAttribute");
  load.Player<MailAttribute>("MailAttribute");
  load.File<NoticeAttribute>("samples/Notices.json");
  load.File<InboxDeliveries>("samples/Inbox.json");
}

}  // namespace headless

using namespace headless;

AnchorAttribute& AnchorAttribute::Instance() { return Store<AnchorAttribute>(); }
MailAttribute& MailAttribute::Instance() { return Store<MailAttribute>(); }
NoticeAttribute& NoticeAttribute::Instance() { return Store<NoticeAttribute>(); }

MailRef MailAttribute::getMail(std::int64_t mailId) const {
  const auto found = std::find_if(Mails.begin(), Mails.end(), [mailId](const MailRef& mail) {
    return mail && mail->mail_id == mailId;
  });
  return found == Mails.end() ? nullptr : *found;
}

void NoticeAttribute::UpdateCheckTime() { ValueAttribute::Instance().NoticeValue.Set(0); }

void ValueAttribute::UpdateAnchorValue() const {
  CityMailValue.Set(AtkValue.Get() + DefValue.Get() + MailValue.Get());
}

}  // namespace drossmere
