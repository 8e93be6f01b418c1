#pragma once

#include "host/FightingManager.h"
#include "host/stores/AnchorInfo.h"

namespace drossmere {

/// Replays of recorded battles.
struct VideoManager {
  static VideoManager& Instance();

  /// Clears `m_AnchorInfo` and loads the replay's scene.
  void PlayVideo(int videoId);

  AnchorRef m_AnchorInfo;     ///< The report whose replay is shown, if it came from one.
  SoldierCounts DieSoliders;  ///< What the replayed battle cost the attacker.
};

}  // namespace drossmere
