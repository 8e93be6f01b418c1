#pragma once

namespace drossmere {

/// Mail that goes to many players at once.
enum class GLOBMAILTYPE {
  MAIL_GM = 0,
  MAIL_LEGIONWAR = 1,
  MAIL_LEGIONALL = 2,
  MAIL_LEGIONBOSS = 3,
  MAIL_GM_FILTER = 1001,
  MAIL_GM_SET = 1002,
  MAIL_GM_PLAN = 1003,
};

}  // namespace drossmere
