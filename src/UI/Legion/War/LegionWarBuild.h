#pragma once

#include <vector>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/LegionWarAttribute.h"

namespace drossmere {

/// One war building of either camp with its defence posts. Members take a post of their own camp
/// before the fighting, and attack the defender of an enemy post during it.
class LegionWarBuild final : public Component {
 public:
  void Init(bool isSelf, int buildId);
  /// New posts of a building. `enemy` 1 means the enemy camp's, anything else the own camp's.
  void InitPlayerByMsg(int buildId, const LegionCityLevelRow& level,
                       const std::vector<WarPostInfo>& players, int enemy);

 private:
  void OnStart() override;
  void OnHide() override;

  void ShowScore(const LegionCityRow& building);
  void FillPosts(const LegionCityLevelRow& level, const std::vector<WarPostInfo>& players);
  void ResetRow(Object row) const;
  void ShowPost(Object row, const WarPostInfo& post) const;

  void OnClickItem(int post);
  void OnClickOwnPost(int post);
  void OnClickEnemyPost(int post);
  void OnMoveAnswer(PromptButton button, int buildId, int post);
  void JoinDefence(int buildId, int post);
  static void Record(int buildId, bool isSelf);

  int m_BuildId = 0;
  bool m_IsSelf = true;
  /// The post rows of this opening; the k-th holds post k.
  std::vector<Object> m_Rows;
  Label m_ScoreLabel;
  Grid m_Grid;
};

}  // namespace drossmere
