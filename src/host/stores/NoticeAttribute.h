#pragma once

#include <string>
#include <vector>

namespace drossmere {

/// An announcement of the server.
struct NoticeInfo {
  int id = 0;
  std::string title;
  std::string context;  ///< The body, of any length.
};

/// The server's announcements.
struct NoticeAttribute {
  static NoticeAttribute& Instance();

  /// Marks all notices as seen.
  static void UpdateCheckTime();

  /// In the order in which they are shown.
  std::vector<NoticeInfo> Notices;
};

}  // namespace drossmere
