/*
 * Builds the rows of a ranking for the four kinds of panel. The base class finds the grid,
 * remembers which scopes are built and queues the rows, and each subclass fills a single row and
 * binds its button. OnStart has to run before Init, since it finds the template and the label and
 * learns whether the scopes share one grid.
 */
#include "UI/Ranking/RankingPanel.h"

#include <memory>

#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

constexpr int kRowsPerFrame = 5;
constexpr const char* kMedals[]{"1st", "2nd", "3rd"};

const char* ScopeList(RANKING_FORM scope) {
  switch (scope) {
    case RANKING_FORM::SERVER:
      return "Server";
    case RANKING_FORM::REGION:
      return "Region";
    case RANKING_FORM::GLOBAL1:
      break;
  }
  return "Global";
}

}  // namespace

void ShowPlace(Object row, int place) {
  // The range check keeps the index into kMedals between 0 and 2. A place of 0 or less counts as
  // no medal and shows as a number, just like 4.
  const bool medal = place >= 1 && place <= 3;
  const Sprite sprite = row.FindChild<Sprite>("Place/Medal");
  sprite.SetActive(medal);
  if (medal) sprite.SetSpriteName(kMedals[place - 1]);
  const Label number = row.FindChild<Label>("Place/Number");
  number.SetActive(!medal);
  number.SetLabelText(place);
}

void RankingPanel::OnStart() {
  m_Template = Find(Join(m_Panel, "/Item"));
  m_Template.SetActive(false);
  m_SelfRank = Find<Label>(Join(m_Panel, "/SelfRank"));
  // The own place shows with its list's answer, not as a bare template before it.
  m_SelfRank.SetLabelText("");
  // A panel without a grid under Server has a single one under List. ListOf then returns
  // Panel/Play/List/Grid for each scope, instead of Panel/Play/Server/Grid and its neighbours.
  m_OneList = !Root().FindOptional<Grid>(Join(m_Panel, "/Server/Grid"));
  m_bData = {};
}

Grid RankingPanel::ListOf(RANKING_FORM scope) const {
  return Find<Grid>(Join(m_Panel, "/", m_OneList ? "List" : ScopeList(scope), "/Grid"));
}

void RankingPanel::Init(RANKING_FORM scope, const std::vector<RankingInfo>& list) {
  // The answer for a scope that the player has left stays with the host until it is chosen again.
  if (!Find<Checkbox>(Join(m_Panel, "/Scopes/", ScopeList(scope))).IsChecked()) return;
  m_SelfRank.SetLabel(DataRanking::Instance().GetSelfRank(m_Kind, scope));
  // The reference points into the array itself, so it stays valid when the whole array is reset
  // below.
  bool& built = m_bData[static_cast<std::size_t>(scope)];
  if (built) return;
  // One grid shows one scope at a time, so the other scopes must be built again.
  if (m_OneList) m_bData = {};
  // This has to follow the reset, which would otherwise wipe the flag again. An empty list leaves
  // it false, so a later answer with rows is still built.
  built = !list.empty();

  // The rows are made a few at a time, 12 of them as 5, 5 and 2, and so outlast this call. The
  // callback therefore shares ownership of a copy and does not depend on the caller's list.
  auto rows = std::make_shared<const std::vector<RankingInfo>>(list);
  Util::InstantiateQueueItem(m_Batch, rows->size(), m_Template, kRowsPerFrame, ListOf(scope),
                             [rows, fill = Callback(&RankingPanel::FillRow)](
                                 Object row, std::size_t index) { fill(row, (*rows)[index]); });
}

void RankingPanel::ShowPlayerButton(Object row, const RankingInfo& info) {
  const bool own = info.Id == PlayerInfo::Instance().PlayerId;
  row.FindChild("Mark").SetActive(own);
  const Object button = row.FindChild("Button");
  button.SetActive(!own);
  BindClick(button, &RankingPanel::OnClickVisit, info.Id);
}

void RankingPanel::OnClickVisit(std::int64_t playerId) {
  // The button is hidden on the player's own row, and the id is checked again here, so a visit to
  // oneself sends nothing.
  if (playerId != PlayerInfo::Instance().PlayerId) GGameClientMessages::VisitPlayer(playerId);
}

void RankingPlay::FillRow(Object row, const RankingInfo& info) {
  ShowPlace(row, info.Rank);
  row.FindChild<Label>("Name").SetLabel(info.Name, info.Win);
  row.FindChild<Label>("Feat").SetLabelText(info.Feat);
  Util::SetRankIconByFeat(row.FindChild<Sprite>("RankIcon"), info.Feat);
  ShowPlayerButton(row, info);
}

void RankingLegion::FillRow(Object row, const RankingInfo& info) {
  ShowPlace(row, info.Rank);
  row.FindChild<Label>("Name").SetLabel(info.Name, info.Level);
  row.FindChild<Label>("Feat").SetLabelText(info.AllFeat);
  BindClick(row.FindChild("Button"), &RankingLegion::OnClickLegion, info.Id);
}

void RankingLegion::OnClickLegion(std::int64_t legionId) {
  GGameClientMessages::AskLegionData(legionId);
}

void RankingHero::FillRow(Object row, const RankingInfo& info) {
  ShowPlace(row, info.Rank);
  row.FindChild<Label>("Name").SetLabel(info.PlayerName, info.Name);
  row.FindChild<Label>("Power").SetLabelText(info.FightingNum);
  // The whole entry is bound because the request needs the hero's id, the owner's id and the
  // owner's name.
  BindClick(row.FindChild("Button"), &RankingHero::OnClickHero, info);
}

void RankingHero::OnClickHero(const RankingInfo& hero) {
  GGameClientMessages::AskHeroInfo(hero.Id, hero.PlayerId, hero.PlayerName);
}

void RankingOverall::FillRow(Object row, const RankingInfo& info) {
  ShowPlace(row, info.Rank);
  row.FindChild<Label>("Name").SetLabel(info.Name, info.Level);
  row.FindChild<Label>("Power").SetLabelText(info.Overall);
  ShowPlayerButton(row, info);
}

}  // namespace drossmere
