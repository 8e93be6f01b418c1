#include "UI/Ranking/Ranking.h"

#include "Config/Screens.h"
#include "UI/Ranking/RankingPanel.h"
#include "host/GGameClientMessages.h"

namespace drossmere {

namespace {

struct KindPaths {
  RANKING_TYPE kind;
  const char* tab;
  const char* panel;
};

constexpr KindPaths kKinds[]{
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
      break;
  }
  return Get<RankingPlay>();
}

void Ranking::OnStart() {
  m_ClicnType = RANKING_TYPE::Play_Ranking;
  BindClick("Panel/Close", &Ranking::OnClickClose);
  for (const auto& [kind, tab, panel] : kKinds) {
    Find<Checkbox>(tab).OnChange(Callback(&Ranking::OnSelectKind, kind));
    for (const auto& [scope, button] : kScopes) {
      Find<Checkbox>(Join(panel, button)).OnChange(Callback(&Ranking::OnSelectScope, scope));
    }
  }
}

void Ranking::OnSelectKind(bool selected, RANKING_TYPE kind) {
  if (selected) m_ClicnType = kind;
}

void Ranking::OnSelectScope(bool selected, RANKING_FORM scope) {
  if (selected) UpdateRankingData(scope);
}

void Ranking::UpdateRankingData(RANKING_FORM scope) {
  const DataRanking& rankings = DataRanking::Instance();
  if (!rankings.IsAskData(m_ClicnType, scope)) {
    GGameClientMessages::AskRankingData(m_ClicnType, scope);
    return;
  }
  PanelOf(m_ClicnType).Init(scope, rankings.GetRankingData(m_ClicnType, scope));
}

}  // namespace drossmere
