#pragma once

namespace drossmere {

/// The rewards that a player claims by hand.
enum class REWARD_TYPE {
  LOGIN = 1,
  LEVEL = 2,
  ONLINE = 3,
  PVE_STAR = 4,
};

}  // namespace drossmere
