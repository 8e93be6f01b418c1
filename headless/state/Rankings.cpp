/*
 * Loads the ranking samples and shows a list's contents once it is marked as held. FindRanking
 * sees all loaded lists, while the DataRanking getters also need the pair of kind and scope in
 * HeldRankings.
 */
#include "headless/state/Rankings.h"

#include <algorithm>

#include "headless/state/Events.h"
#include "headless/state/Loader.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, RankingSamples& samples) {
  in.Listed(samples);
  in.RequireUnique(samples.legions, &LegionDetail::id);
  in.RequireUnique(samples.heroes, &RankedHero::id);
}

void LoadRankings(Loader& load) { load.File<RankingSamples>("samples/Rankings.json"); }

const RankingList* FindRanking(RANKING_TYPE kind, RANKING_FORM scope) {
  for (const RankingList& list : Store<RankingSamples>().lists) {
    if (list.kind == kind && list.scope == scope) return &list;
  }
  return nullptr;
}

}  // namespace headless

using namespace headless;

bool DataRanking::IsAskData(RANKING_TYPE kind, RANKING_FORM scope) const {
  return Store<HeldRankings>().held.contains({kind, scope});
}

const std::vector<RankingInfo>& DataRanking::GetRankingData(RANKING_TYPE kind,
                                                            RANKING_FORM scope) const {
  // The result is a reference, so the empty list has to outlive the call.
  static const std::vector<RankingInfo> kNone;
  const RankingList* list = FindRanking(kind, scope);
  // A list that exists but isn't held yet looks empty.
  return list && IsAskData(kind, scope) ? list->rows : kNone;
}

std::string DataRanking::GetSelfRank(RANKING_TYPE kind, RANKING_FORM scope) const {
  const RankingList* list = FindRanking(kind, scope);
  // The dash stands for a missing list, one not held yet, or a player without a place.
  return list && IsAskData(kind, scope) && !list->self.empty() ? list->self : "-";
}

}  // namespace drossmere
