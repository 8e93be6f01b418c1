#pragma once

#include <cstdint>
#include <string_view>

#include "host/Component.h"
#include "host/stores/DataRanking.h"

namespace drossmere {

/// The earlier rankings window: rank, legion and hero, world-wide only, each on a tab.
class RankingOld final : public Component {
 private:
  void OnStart() override;
  void OnSelectKind(RANKING_TYPE kind);
};

/// The panel of one kind on the earlier rankings window, built once from the host's list.
class RankingOldPanel : public Component {
 public:
  void Init();

 protected:
  RankingOldPanel(RANKING_TYPE kind, std::string_view panel) : m_Kind(kind), m_Panel(panel) {}

 private:
  void OnStart() override;
  virtual void FillRow(Object row, const RankingInfo& info) = 0;

  RANKING_TYPE m_Kind;
  std::string_view m_Panel;
  bool m_bData = false;
};

class RankingOldPlay final : public RankingOldPanel {
 public:
  RankingOldPlay() : RankingOldPanel(RANKING_TYPE::Play_Ranking, "Panel/Play") {}

 private:
  void FillRow(Object row, const RankingInfo& info) override;
};

class RankingOldLegion final : public RankingOldPanel {
 public:
  RankingOldLegion() : RankingOldPanel(RANKING_TYPE::Legion_Ranking, "Panel/Legion") {}

 private:
  void FillRow(Object row, const RankingInfo& info) override;
};

class RankingOldHero final : public RankingOldPanel {
 public:
  RankingOldHero() : RankingOldPanel(RANKING_TYPE::Hero_Ranking, "Panel/Hero") {}

 private:
  void FillRow(Object row, const RankingInfo& info) override;
  void OnClickHero(std::int64_t heroId, std::int64_t ownerId);
};

/// The panel of a kind.
RankingOldPanel& OldPanelOf(RANKING_TYPE kind);

}  // namespace drossmere
