/*
 * Turns the choice of a kind and a scope into a filled panel. Choosing a kind only stores it;
 * choosing a scope reads the stored kind and either hands the host's list to that kind's panel or
 * asks the server for it. After such a request UpdateRankingData has to run again before the rows
 * can show.
 */
#include "UI/Ranking/Ranking.h"

#include "Config/Screens.h"
#include "Config/Tabs.h"
#include "UI/Ranking/RankingPanel.h"
#include "host/GGameClientMessages.h"

namespace drossmere {

namespace {

constexpr TabPanel<RANKING_TYPE> kKinds[]{
    {RANKING_TYPE::Play_Ranking, "Panel/Tabs/Play", "Panel/Play"},
    {RANKING_TYPE::Legion_Ranking, "Panel/Tabs/Legion", "Panel/Legion"},
    {RANKING_TYPE::Hero_Ranking, "Panel/Tabs/Hero", "Panel/Hero"},
    {RANKING_TYPE::Overall_Ranking, "Panel/Tabs/Overall", "Panel/Overall"},
};

// Left to right.
constexpr std::pair<RANKING_FORM, const char*> kScopes[]{
    {RANKING_FORM::SERVER, "/Scopes/Server"},
    {RANKING_FORM::REGION, "/Scopes/Region"},
    {RANKING_FORM::GLOBAL1, "/Scopes/Global"},
};

}  // namespace

RankingPanel& PanelOf(RANKING_TYPE kind) {
  switch (kind) {
    case RANKING_TYPE::Legion_Ranking:
      return Get<RankingLegion>();
    case RANKING_TYPE::Hero_Ranking:
      return Get<RankingHero>();
    case RANKING_TYPE::Overall_Ranking:
      return Get<RankingOverall>();
    case RANKING_TYPE::Play_Ranking:
      // A value outside the four kinds also ends up at the play panel, so the function has a panel
      // to return in every case.
      break;
  }
  return Get<RankingPlay>();
}

void Ranking::OnStart() {
  m_ClicnType = RANKING_TYPE::Play_Ranking;
  BindClick("Panel/Close", &Ranking::OnClickClose);
  const TabStrip tabs(Root());
  for (const auto& [kind, tab, panel] : kKinds) {
    tabs.Bind(tab, Callback(&Ranking::OnSelectKind, kind));
    for (const auto& [scope, button] : kScopes) {
      // The paths join to names such as Panel/Play/Scopes/Server. The callback carries only the
      // scope, so the kind stored by the last tab decides which list is meant.
      tabs.Bind(Join(panel, button), Callback(&Ranking::OnSelectScope, scope));
    }
  }
}

void Ranking::OnSelectKind(RANKING_TYPE kind) { m_ClicnType = kind; }

void Ranking::OnSelectScope(RANKING_FORM scope) { UpdateRankingData(scope); }

void Ranking::UpdateRankingData(RANKING_FORM scope) {
  const DataRanking& rankings = DataRanking::Instance();
  if (!rankings.IsAskData(m_ClicnType, scope)) {
    GGameClientMessages::AskRankingData(m_ClicnType, scope);
    return;
  }
  PanelOf(m_ClicnType).Init(scope, rankings.GetRankingData(m_ClicnType, scope));
}

}  // namespace drossmere
