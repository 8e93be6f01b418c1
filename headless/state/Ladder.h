#pragma once

#include <map>
#include <optional>
#include <vector>

#include "host/Fields.h"
#include "host/stores/HeroPathAttribute.h"

namespace drossmere::headless {

/// What the ladder has in store for every player.
struct LadderOffers {
  std::map<int, std::vector<Int3>> enemies;  ///< By step.
  std::vector<int> starsForLevels;           ///< What each troop level from the second takes.
  std::vector<HeroPathRecruitInfo> recruits;
  std::vector<HeroPathInviteInfo> heroes;
};
FIELDS(LadderOffers, enemies, starsForLevels, recruits, heroes);

/// How far the player has come since the last reset.
struct LadderRun {
  int step = 1;              ///< Of the next battle; past the last step once all are won.
  std::map<int, int> stars;  ///< By step.
  std::vector<int> openBoxes;
  std::optional<int> invitedHero;  ///< Its row.
};
FIELDS(LadderRun, step, stars, openBoxes, invitedHero);

/// Brings the fields of `HeroPathAttribute` into line with the run.
void PublishLadder();

}  // namespace drossmere::headless
