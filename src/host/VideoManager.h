#pragma once

#include <cstdint>
#include <optional>

#include "host/FightingManager.h"
#include "host/HostStore.h"
#include "host/stores/AnchorInfo.h"

namespace drossmere {

/// Replays of recorded battles.
struct VideoManager : HostStore<VideoManager> {
  /// Clears `m_AnchorInfo` and loads the replay's scene. A replay shared in chat names its sharer.
  void PlayVideo(int videoId, std::optional<std::int64_t> sharerId = std::nullopt);

  AnchorRef m_AnchorInfo;     ///< The report whose replay is shown, if it came from one.
  SoldierCounts DieSoliders;  ///< What the replayed battle cost the attacker.
};

}  // namespace drossmere
