#pragma once

#include <memory>

namespace drossmere {

/// A battle report. It is shared, so that a change by one screen shows in all.
struct AnchorInfo {
  int id = 0;
  int video_id = 0;         ///< Above 0 when there is a replay.
  bool isFuckback = false;  ///< Revenge may still be taken.
};

using AnchorRef = std::shared_ptr<AnchorInfo>;

}  // namespace drossmere
