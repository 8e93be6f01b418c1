#pragma once

namespace drossmere {

/// The server's numbered counters. Some count what is used, others what is left.
enum class Counter {
  PvpAttacksLeft = 1,
  LegionCoinDonations = 2,  ///< Made today, of those allowed.
  Population = 4,           ///< Only its cap is read.
  Stamina = 5,
  BuildQueues = 6,  ///< Those that are busy, of those owned.
  StaminaPurchasesLeft = 8,
  PvpPurchasesLeft = 9,
  LadderResetsUsed = 10,
  RechargesMade = 11,
  LegionWarPoints = 12,  ///< Action points of the legion war, left.
};

namespace DataCountInfo {

int getCount(Counter counter);
int getMaxCount(Counter counter);

}  // namespace DataCountInfo

}  // namespace drossmere
