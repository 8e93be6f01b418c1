#pragma once

#include "host/Component.h"
#include "host/stores/DataRanking.h"

namespace drossmere {

class RankingPanel;

/// The rankings window: a tab for each kind, whose panel shows three scopes. Its panels are
/// components of their own on the same root.
class Ranking final : public Component {
 public:
  /// Shows a scope of the current kind, or asks for it when the host does not hold it.
  void UpdateRankingData(RANKING_FORM scope);

 private:
  void OnStart() override;
  void OnSelectKind(RANKING_TYPE kind);
  void OnSelectScope(RANKING_FORM scope);

  RANKING_TYPE m_ClicnType = RANKING_TYPE::Play_Ranking;
};

/// The panel of a kind.
RankingPanel& PanelOf(RANKING_TYPE kind);

}  // namespace drossmere
