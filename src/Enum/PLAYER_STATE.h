#pragma once

namespace drossmere {

/// Whether a player is being raided.
enum class PLAYER_STATE {
  NONE = 0,
  MATCHED = 1,
  DEFENSE = 2,
};

}  // namespace drossmere
