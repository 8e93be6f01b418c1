#pragma once

#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"

namespace drossmere {

/// An announcement of the server.
struct NoticeInfo {
  int id = 0;
  std::string title;
  std::string context;  ///< The body, of any length.
};
FIELDS(NoticeInfo, id, title, context);

/// The server's announcements.
struct NoticeAttribute : HostStore<NoticeAttribute> {
  /// Marks all notices as seen.
  static void UpdateCheckTime();

  /// In the order in which they are shown.
  std::vector<NoticeInfo> Notices;
};
FIELDS(NoticeAttribute, Notices);

}  // namespace drossmere
