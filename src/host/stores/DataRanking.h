#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Enum/RANKING_FORM.h"
#include "Enum/RANKING_TYPE.h"
#include "host/Fields.h"
#include "host/HostStore.h"

namespace drossmere {

/// One place of a ranking. Which fields are set depends on the kind.
struct RankingInfo {
  int Rank = 0;         ///< From 1.
  std::int64_t Id = 0;  ///< A player's, a legion's or a hero's, by the kind.
  std::string Name;     ///< Of the player, the legion or the hero.
  int Win = 0;          ///< Battles won.
  int Feat = 0;
  int Level = 0;              ///< The legion's, or the player's.
  std::int64_t AllFeat = 0;   ///< A legion's total.
  std::int64_t PlayerId = 0;  ///< A hero's owner.
  std::string PlayerName{};
  std::int64_t FightingNum = 0;  ///< A hero's power.
  std::int64_t Overall = 0;      ///< A player's overall power.
};
FIELDS(RankingInfo, Rank, Id, Name, Win, Feat, Level, AllFeat, PlayerId, PlayerName, FightingNum,
       Overall);

/// One member, as a legion's detail lists it.
struct LegionDetailMemberInfo {
  std::string name{};
  int level = 0;
  int post = 4;  ///< 1 leader, 2 officer, 3 elite, 4 member.
  std::int64_t atkVal = 0;
};
FIELDS(LegionDetailMemberInfo, name, level, post, atkVal);

/// The rankings that the host holds, by kind and scope.
struct DataRanking : HostStore<DataRanking> {
  /// Whether the host holds that list, so that it need not be asked for.
  bool IsAskData(RANKING_TYPE kind, RANKING_FORM scope) const;
  /// In place order; empty when not held.
  const std::vector<RankingInfo>& GetRankingData(RANKING_TYPE kind, RANKING_FORM scope) const;
  /// The player's own place, or the player's legion's, as it is shown.
  std::string GetSelfRank(RANKING_TYPE kind, RANKING_FORM scope) const;
};

}  // namespace drossmere
