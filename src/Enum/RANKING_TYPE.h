#pragma once

namespace drossmere {

/// What a ranking compares; the numbers are the server's `Proto_RankingType`.
enum class RANKING_TYPE {
  Play_Ranking = 1,
  Legion_Ranking = 2,
  Hero_Ranking = 3,
  Overall_Ranking = 4,
};

}  // namespace drossmere
