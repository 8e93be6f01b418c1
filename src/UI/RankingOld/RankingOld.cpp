/*
 * Runs the rankings window that has a single scope, with one panel for each of its three tabs. A
 * tab either asks the server for its list or has its panel build the rows from the list that the
 * host holds. The shared base class does the building and calls the subclass for each row's
 * contents. The place column comes from ShowPlace, so a change there alters both rankings windows.
 */
#include "UI/RankingOld/RankingOld.h"

#include <vector>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "Config/Tabs.h"
#include "UI/Ranking/RankingPanel.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

constexpr RANKING_FORM kScope = RANKING_FORM::GLOBAL1;
constexpr int kRowsThatFit = 5;

}  // namespace

RankingOldPanel& OldPanelOf(RANKING_TYPE kind) {
  switch (kind) {
    case RANKING_TYPE::Legion_Ranking:
      return Get<RankingOldLegion>();
    case RANKING_TYPE::Hero_Ranking:
      return Get<RankingOldHero>();
    // The overall kind has no panel here, so it and any unknown value fall back to the play panel.
    default:
      break;
  }
  return Get<RankingOldPlay>();
}

void RankingOld::OnStart() {
  BindClick("Panel/Close", &RankingOld::OnClickClose);
  const TabStrip tabs(Root());
  for (const auto& [kind, tab] : {std::pair{RANKING_TYPE::Play_Ranking, "Panel/Tabs/Play"},
                                  std::pair{RANKING_TYPE::Legion_Ranking, "Panel/Tabs/Legion"},
                                  std::pair{RANKING_TYPE::Hero_Ranking, "Panel/Tabs/Hero"}}) {
    // The callback carries the kind itself, so this window keeps no record of the current tab.
    tabs.Bind(tab, Callback(&RankingOld::OnSelectKind, kind));
  }
}

void RankingOld::OnSelectKind(RANKING_TYPE kind) {
  // A request ends the click without touching the panel. The rows appear once Init is called with
  // the list in the host's hands.
  if (!DataRanking::Instance().IsAskData(kind, kScope)) {
    GGameClientMessages::AskRankingData(kind, kScope);
    return;
  }
  OldPanelOf(kind).Init();
}

void RankingOldPanel::OnStart() {
  // A reopened window builds its rows again.
  m_bData = false;
  Find(Join(m_Panel, "/Item")).SetActive(false);
  // The own place shows with its list's answer, not as a bare template before it.
  Find<Label>(Join(m_Panel, "/SelfRank")).SetLabelText("");
}

void RankingOldPanel::Init() {
  // Once the rows are built, a further call changes nothing, the own place included, until OnStart
  // clears the flag. The root is tested first because the lookups below start from it.
  if (!Root() || m_bData) return;
  const Grid grid = Find<Grid>(Join(m_Panel, "/Scroll/Grid"));
  const ScrollPanel scroll = Find<ScrollPanel>(Join(m_Panel, "/Scroll"));
  scroll.ResetPosition();
  const DataRanking& rankings = DataRanking::Instance();
  const std::vector<RankingInfo>& list = rankings.GetRankingData(m_Kind, kScope);
  FillGrid(grid, Find(Join(m_Panel, "/Item")), list,
           [this](Object row, const RankingInfo& info) { FillRow(row, info); });
  // An empty list does not count as built, so the next Init tries again.
  m_bData = !list.empty();
  Util::ClosePanelSlide(kRowsThatFit, grid, scroll);
  Find<Label>(Join(m_Panel, "/SelfRank")).SetLabel(rankings.GetSelfRank(m_Kind, kScope));
}

void RankingOldPlay::FillRow(Object row, const RankingInfo& info) {
  ShowPlace(row, info.Rank);
  row.FindChild<Label>("Name").SetLabelText(info.Name);
  row.FindChild<Label>("Win").SetLabel(info.Win);
  row.FindChild<Label>("Feat").SetLabelText(info.Feat);
  Util::SetRankIconByFeat(row.FindChild<Sprite>("RankIcon"), info.Feat);
  // The mark is switched on or off in every row, so the template's own state does not matter.
  row.FindChild("Mark").SetActive(info.Id == PlayerInfo::Instance().PlayerId);
}

void RankingOldLegion::FillRow(Object row, const RankingInfo& info) {
  ShowPlace(row, info.Rank);
  row.FindChild<Label>("Name").SetLabelText(info.Name);
  row.FindChild<Label>("Level").SetLabel(info.Level);
  row.FindChild<Label>("Feat").SetLabelText(info.AllFeat);
}

void RankingOldHero::FillRow(Object row, const RankingInfo& info) {
  ShowPlace(row, info.Rank);
  row.FindChild<Label>("Name").SetLabelText(info.Name);
  row.FindChild<Label>("Owner").SetLabelText(info.PlayerName);
  row.FindChild<Label>("Power").SetLabelText(info.FightingNum);
  // The row itself takes the click here, not a button within it.
  BindClick(row, &RankingOldHero::OnClickHero, info.Id, info.PlayerId);
}

void RankingOldHero::OnClickHero(std::int64_t heroId, std::int64_t ownerId) {
  GGameClientMessages::AskHeroInfo(heroId, ownerId);
}

}  // namespace drossmere
