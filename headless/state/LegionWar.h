#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/stores/LegionWarAttribute.h"

namespace drossmere::headless {

/// A legion that the server offers to be declared on, with its state: 0 free, 1 at war, 2 resting.
struct WarCandidate {
  WarCandidateInfo legion;
  int state = 0;
  double restSeconds = 0;  ///< How long a resting legion still rests.
};
FIELDS(WarCandidate, legion, state, restSeconds);

/// What the server knows of the legion war beyond the player's own store.
struct WarSamples {
  std::vector<WarCandidate> candidates;
  /// The camp of any legion that the player's legion goes to war with, under that legion's name.
  WarCampInfo enemyCamp;
  // How long each phase lasts, in seconds.
  double preparationSeconds = 0;
  double fightingSeconds = 0;
  double restSeconds = 0;
};
FIELDS(WarSamples, candidates, enemyCamp, preparationSeconds, fightingSeconds, restSeconds);

/// A candidate's state for the declare-war list.
inline constexpr int kCandidateFree = 0;
inline constexpr int kCandidateAtWar = 1;
inline constexpr int kCandidateResting = 2;

}  // namespace drossmere::headless
