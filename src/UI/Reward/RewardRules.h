#pragma once

#include <cstdint>

#include "host/stores/DataReward.h"

// What the tabs of the reward window share.
namespace drossmere {

inline constexpr int kLoginCycleDays = 5;
/// The invitation box of the gold that invited players' purchases bring, in `TableRecommendReward`.
inline constexpr int kGoldBoxId = 300;

/// True while the lucky wheel spins: then no tab can be chosen and the window stays open.
bool IsWheelSpinning();

/// Where today stands in the five-day login cycle, from 1 to 5.
constexpr int LoginCyclePosition(int loginDay) { return (loginDay - 1) % kLoginCycleDays + 1; }

/// The coins of every login reward: 10000 and 1000 more for each login day, up to 100000.
constexpr std::int64_t DailyCoinGift(int loginDay) {
  constexpr std::int64_t kBase = 10000;
  constexpr std::int64_t kPerDay = 1000;
  constexpr std::int64_t kMost = 100000;
  const std::int64_t gift = kBase + kPerDay * loginDay;
  return gift < kMost ? gift : kMost;
}

/// Whether the reward of day `NumReward` + 1 can be taken now.
inline bool IsLoginRewardClaimable(const DataReward& rewards) {
  return rewards.NumReward != LoginCyclePosition(rewards.LoginDay) && !rewards.IsTodayGet;
}

}  // namespace drossmere
