#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A stage's id is its chapter times this, plus its place in the chapter counted from 0.
inline constexpr int kStageIdStep = 10000;
inline constexpr int kStagesPerChapter = 10;

constexpr int FirstStageOf(int chapter) { return chapter * kStageIdStep; }
constexpr int ChapterOf(int stageId) { return stageId / kStageIdStep; }

/// A stage of the campaign.
struct InstanceRow {
  int index = 0;
  std::string Name;
  Int2 Pos{0, 0};                ///< Where its node stands on the chapter's page.
  int MaxCount = kInvalidInt32;  ///< The attempts allowed; unset for no limit.
  int NeedCP = 0;                ///< The stamina that an attempt takes.
  std::vector<Int2> Exp;         ///< What every win gives.
  int DropOut = kInvalidInt32;   ///< The list of what a win may give besides.
};
FIELDS(InstanceRow, index, Name, Pos, MaxCount, NeedCP, Exp, DropOut);

/// What a chapter gives for a number of stars.
struct StarRewardTier {
  int stars = 0;
  Int2 money{0, 0};
  Int2 power{0, 0};
};
FIELDS(StarRewardTier, stars, money, power);

/// A chapter of the campaign.
struct InstanceRewardRow {
  int index = 0;
  std::string Name;
  std::string BgImage;
  std::array<StarRewardTier, 5> item;  ///< Requests count the tiers from 1.
};
FIELDS(InstanceRewardRow, index, Name, BgImage, item);

namespace TableManager {

inline constexpr auto& TableInstance = Table<InstanceRow>;
inline constexpr auto& TableInstanceReward = Table<InstanceRewardRow>;

}  // namespace TableManager

}  // namespace drossmere
