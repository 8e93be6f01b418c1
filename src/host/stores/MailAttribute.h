#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"

namespace drossmere {

/// An attachment of a mail.
struct MailItemInfo {
  int item_table_id = 0;
  int item_num = 0;
};
FIELDS(MailItemInfo, item_table_id, item_num);

/// A mail in the player's inbox.
struct MailInfo {
  /// Invites the player into the sender's legion.
  static constexpr int kLegionInvitation = 1;

  std::int64_t mail_id = 0;
  int type = 0;
  std::string title;
  std::string comment;
  std::string sender;
  std::int64_t sender_id = 0;    ///< 0 or less when no player sent it.
  std::int64_t expire_time = 0;  ///< In seconds since 1970.
  bool isRead = false;
  bool isRecv = false;  ///< The attachments were taken.
  std::vector<MailItemInfo> items;
};
FIELDS(MailInfo, mail_id, type, title, comment, sender, sender_id, expire_time, isRead, isRecv,
       items);

using MailRef = std::shared_ptr<MailInfo>;

/// The player's mail.
struct MailAttribute : HostStore<MailAttribute> {
  /// Null when there is no such mail.
  MailRef getMail(std::int64_t mailId) const;

  std::vector<MailRef> Mails;
};
FIELDS(MailAttribute, Mails);

}  // namespace drossmere
