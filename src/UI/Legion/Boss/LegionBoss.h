#pragma once

#include "host/Component.h"
#include "host/tables/LegionBoss.h"

namespace drossmere {

/// The legion's present boss: its model and figures, the troops donated to it, and the fight.
class LegionBoss final : public Component {
 public:
  /// Shows the present boss, or the last one once all are beaten.
  void Init();
  /// Rewrites what the legion has donated.
  void UpdateData();
  /// Shows the fight while one runs, else the start button.
  void StartBoss();

 private:
  void OnStart() override;
  void OnShow() override;
  void ShowModel(const LegionBossRow& boss);
  void OnClickStart();
  void OnClickReward();

  const LegionBossRow* m_Row = nullptr;
  Object m_Model;
  Object m_Shadow;
};

}  // namespace drossmere
