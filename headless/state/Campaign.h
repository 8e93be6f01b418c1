#pragma once

#include <map>
#include <set>

#include "host/stores/DataPveMap.h"

namespace drossmere::headless {

/// The player's progress as the server knows it.
struct Campaign {
  std::map<int, PveChapterInfo> chapters;
  /// By chapter, with bit N set once tier N of its star rewards is claimed.
  std::map<int, int> claimedTiers;
  /// The chapters that the client has been sent.
  std::set<int> sent;
  bool staminaIsRefilling = false;
};

/// A stage's record. A stage that was locked is unlocked, and the player has then come that far.
PveStageInfo& ReachStage(int stageId);

/// A tier of a chapter's star rewards, counted from 1; null unless it is earned and unclaimed.
const StarRewardTier* FindClaimableTier(int chapter, int tier);

}  // namespace drossmere::headless
