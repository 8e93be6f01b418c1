#pragma once

#include <cstddef>
#include <vector>

#include "host/stores/AnchorInfo.h"
#include "host/stores/MailAttribute.h"

namespace drossmere::headless {

/// What the server has yet to deliver to the inbox, in turn, when the console asks for it.
struct InboxDeliveries {
  std::vector<AnchorInfo> attacks;  ///< Attacks on the player's city.
  std::vector<MailInfo> mails;
  std::size_t attacksDelivered = 0;
  std::size_t mailsDelivered = 0;
};

}  // namespace drossmere::headless
