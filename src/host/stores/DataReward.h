#pragma once

#include "host/TimeCallBack.h"

namespace drossmere {

/// Rewards that wait for the player.
struct DataReward {
  static DataReward& Instance();

  TimeCallBack RewardOverTimeCallBack;  ///< Until the next free turn of the lucky wheel.
  bool IsPveReward = false;             ///< A prize wheel is due after the battle.
};

}  // namespace drossmere
