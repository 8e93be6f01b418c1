#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/Component.h"
#include "host/stores/DataRanking.h"

namespace drossmere {

/// Shows a ranking's place column: a medal for the first three, the number from the fourth on.
void ShowPlace(Object row, int place);

/// The panel of one ranking kind on the rankings window. Each scope's rows are built once an
/// opening.
class RankingPanel : public Component {
 public:
  /// Shows a scope's list, unless its rows were built already; its own place is written anew.
  void Init(RANKING_FORM scope, const std::vector<RankingInfo>& list);

  RANKING_TYPE Kind() const { return m_Kind; }

 protected:
  RankingPanel(RANKING_TYPE kind, std::string_view panel, std::string_view batch)
      : m_Kind(kind), m_Panel(panel), m_Batch(batch) {}

  /// The rank and overall kinds take the player to a city; the player's own row has no button.
  void ShowPlayerButton(Object row, const RankingInfo& info);

 private:
  void OnClickVisit(std::int64_t playerId);
  void OnStart() override;
  /// Fills one row and wires its button.
  virtual void FillRow(Object row, const RankingInfo& info) = 0;
  /// The grid of a scope, or the panel's one grid when its scopes share it.
  Grid ListOf(RANKING_FORM scope) const;

  RANKING_TYPE m_Kind;
  std::string_view m_Panel;
  std::string_view m_Batch;
  Object m_Template;
  Label m_SelfRank;
  bool m_OneList = false;
  std::array<bool, 4> m_bData{};  ///< By scope, from 1: its rows are built.
};

class RankingPlay final : public RankingPanel {
 public:
  RankingPlay() : RankingPanel(RANKING_TYPE::Play_Ranking, "Panel/Play", "RankPlayer") {}

 private:
  void FillRow(Object row, const RankingInfo& info) override;
};

class RankingLegion final : public RankingPanel {
 public:
  RankingLegion() : RankingPanel(RANKING_TYPE::Legion_Ranking, "Panel/Legion", "RankLegion") {}

 private:
  void FillRow(Object row, const RankingInfo& info) override;
  void OnClickLegion(std::int64_t legionId);
};

class RankingHero final : public RankingPanel {
 public:
  RankingHero() : RankingPanel(RANKING_TYPE::Hero_Ranking, "Panel/Hero", "RankHero") {}

 private:
  void FillRow(Object row, const RankingInfo& info) override;
  void OnClickHero(const RankingInfo& hero);
};

class RankingOverall final : public RankingPanel {
 public:
  RankingOverall() : RankingPanel(RANKING_TYPE::Overall_Ranking, "Panel/Overall", "RankOverall") {}

 private:
  void FillRow(Object row, const RankingInfo& info) override;
};

}  // namespace drossmere
