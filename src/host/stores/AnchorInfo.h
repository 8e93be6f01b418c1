#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace drossmere {

/// A battle report. It is shared, so that a change by one screen shows in all.
struct AnchorInfo {
  std::int64_t id = 0;
  int video_id = 0;         ///< Above 0 when there is a replay.
  bool isFuckback = false;  ///< Revenge may still be taken.
  std::string name{};       ///< The other player's.
  int level = 1;
  int rankNum = 0;         ///< The other player's feat total.
  std::int64_t time = 0;   ///< When the battle was fought, in seconds since 1970.
  bool win = false;        ///< From the player's side.
  std::int64_t money = 0;  ///< Won when above 0, else lost.
  std::int64_t rank = 0;   ///< Feat won when above 0, else lost.
  bool isLook = false;     ///< The player has looked at it.
};

using AnchorRef = std::shared_ptr<AnchorInfo>;

}  // namespace drossmere
