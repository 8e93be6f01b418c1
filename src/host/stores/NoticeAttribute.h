#pragma once

/// The server's notices.
namespace drossmere::NoticeAttribute {

/// Marks all notices as seen.
void UpdateCheckTime();

}  // namespace drossmere::NoticeAttribute
