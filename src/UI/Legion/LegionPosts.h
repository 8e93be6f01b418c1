#pragma once

#include <string>

#include "host/Util.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

/// A post's name, as the player reads it.
inline std::string PostName(LegionPost post) {
  return Util::GetStringManager(Join("LegionPost_", static_cast<int>(post)));
}

/// The player's own post, as it stands now: posts change while the legion's windows are open.
inline LegionPost OwnPost() {
  return DataLegion::Instance().GetPlayerPost(PlayerInfo::Instance().PlayerId);
}

/// The post one step up or down.
inline LegionPost PostAfter(LegionPost post, int step) {
  return static_cast<LegionPost>(static_cast<int>(post) + step);
}

// What a member of the `own` post may do to another one of the `member` post. An officer may
// promote a member but not an elite, and may demote an elite.

inline bool MayTransfer(LegionPost own, LegionPost member) {
  return own == LegionPost::Leader && member != LegionPost::Leader;
}

inline bool MayPromote(LegionPost own, LegionPost member) {
  using enum LegionPost;
  return (own == Leader && (member == Elite || member == Member)) ||
         (own == Officer && member == Member);
}

inline bool MayDemote(LegionPost own, LegionPost member) {
  using enum LegionPost;
  return (own == Leader && (member == Officer || member == Elite)) ||
         (own == Officer && member == Elite);
}

inline bool MayKick(LegionPost own, LegionPost member) {
  using enum LegionPost;
  return (own == Leader && member != Leader) || (own == Officer && member > Officer);
}

}  // namespace drossmere
