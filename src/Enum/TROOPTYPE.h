#pragma once

namespace drossmere {

/// Whether a troop entry has been unlocked.
enum class TROOPTYPE {
  NOT_OPEN = 0,
  OPEN = 1,
};

}  // namespace drossmere
