/*
 * Loads the inbox with its attacks, mails and notices, and keeps the counts shown for them. Ids
 * are checked for repeats while reading, because later lookups stop at the first match.
 */
#include "headless/state/Inbox.h"

#include <algorithm>

#include "headless/state/Loader.h"
#include "host/stores/AnchorAttribute.h"
#include "host/stores/NoticeAttribute.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, AnchorAttribute& anchors) {
  in.Listed(anchors);
  // The lists must be filled before they can be checked. Attack and defence are checked apart, so
  // both may use the same id.
  in.RequireUnique(anchors.Anchors_Atk, &AnchorInfo::id);
  in.RequireUnique(anchors.Anchors_Def, &AnchorInfo::id);
}

static void Describe(Fields& in, MailAttribute& mail) {
  in.Listed(mail);
  in.RequireUnique(mail.Mails, &MailInfo::mail_id);
}

static void Describe(Fields& in, NoticeAttribute& notices) {
  in.Listed(notices);
  in.RequireUnique(notices.Notices, &NoticeInfo::id);
}

void LoadInbox(Loader& load) {
  load.Player<AnchorAttribute>("AnchorAttribute");
  load.Player<MailAttribute>("MailAttribute");
  load.File<NoticeAttribute>("samples/Notices.json");
  load.File<InboxDeliveries>("samples/Inbox.json");
}

}  // namespace headless

using namespace headless;

MailRef MailAttribute::getMail(std::int64_t mailId) const {
  const auto found = std::find_if(Mails.begin(), Mails.end(), [mailId](const MailRef& mail) {
    // Null entries are skipped, and an unknown id gives null.
    return mail && mail->mail_id == mailId;
  });
  return found == Mails.end() ? nullptr : *found;
}

void NoticeAttribute::UpdateCheckTime() { ValueAttribute::Instance().NoticeValue.Set(0); }

void ValueAttribute::UpdateAnchorValue() const {
  // Adds up the three counts as they are at the call: 2, 1 and 3 make 6. Call it after one of them
  // changes.
  CityMailValue.Set(AtkValue.Get() + DefValue.Get() + MailValue.Get());
}

}  // namespace drossmere
