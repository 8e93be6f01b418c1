#include "headless/state/Rankings.h"

#include <algorithm>

#include "headless/state/Events.h"
#include "headless/state/Loader.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, RankingInfo& row) {
  in("Rank", row.Rank)("Id", row.Id)("Name", row.Name)("Win", row.Win)("Feat", row.Feat);
  in("Level", row.Level)("AllFeat", row.AllFeat)("PlayerId", row.PlayerId);
  in("PlayerName", row.PlayerName)("FightingNum", row.FightingNum)("Overall", row.Overall);
}

static void Describe(Fields& in, RankingList& list) {
  in("kind", list.kind)("scope", list.scope)("self", list.self)("rows", list.rows);
}

static void Describe(Fields& in, LegionDetailMemberInfo& member) {
  in("name", member.name)("level", member.level)("post", member.post)("atkVal", member.atkVal);
}

static void Describe(Fields& in, LegionDetail& legion) {
  in("id", legion.id)("name", legion.name)("level", legion.level);
  in("maxCount", legion.maxCount)("members", legion.members);
}

static void Describe(Fields& in, RankedHero& hero) { in("id", hero.id)("hero", hero.hero); }

static void Describe(Fields& in, RankingSamples& samples) {
  in("lists", samples.lists)("legions", samples.legions)("heroes", samples.heroes);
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

DataRanking& DataRanking::Instance() { return Store<DataRanking>(); }

bool DataRanking::IsAskData(RANKING_TYPE kind, RANKING_FORM scope) const {
  return Store<HeldRankings>().held.contains({kind, scope});
}

const std::vector<RankingInfo>& DataRanking::GetRankingData(RANKING_TYPE kind,
                                                            RANKING_FORM scope) const {
  static const std::vector<RankingInfo> kNone;
  const RankingList* list = FindRanking(kind, scope);
  return list && IsAskData(kind, scope) ? list->rows : kNone;
}

std::string DataRanking::GetSelfRank(RANKING_TYPE kind, RANKING_FORM scope) const {
  const RankingList* list = FindRanking(kind, scope);
  return list && IsAskData(kind, scope) && !list->self.empty() ? list->self : "-";
}

}  // namespace drossmere
