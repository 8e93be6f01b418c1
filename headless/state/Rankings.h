#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/stores/DataRanking.h"
#include "host/stores/HeroDetailInfo.h"

namespace drossmere::headless {

/// One scope of one ranking kind, as the server would send it.
struct RankingList {
  RANKING_TYPE kind = RANKING_TYPE::Play_Ranking;
  RANKING_FORM scope = RANKING_FORM::GLOBAL1;
  std::string self{};  ///< The player's own place, as shown.
  std::vector<RankingInfo> rows{};
};

/// A legion's detail, as the server would send it.
struct LegionDetail {
  std::int64_t id = 0;
  std::string name{};
  int level = 0;
  int maxCount = 0;
  std::vector<LegionDetailMemberInfo> members{};
};

/// A ranked hero, as its card shows it.
struct RankedHero {
  std::int64_t id = 0;
  HeroDetailInfo hero;
};

struct RankingSamples {
  std::vector<RankingList> lists;
  std::vector<LegionDetail> legions;
  std::vector<RankedHero> heroes;
};

/// The lists that the host has been sent, by kind and scope.
struct HeldRankings {
  std::set<std::pair<RANKING_TYPE, RANKING_FORM>> held;
};

/// Null when the samples lack that list.
const RankingList* FindRanking(RANKING_TYPE kind, RANKING_FORM scope);

}  // namespace drossmere::headless
