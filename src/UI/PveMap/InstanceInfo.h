#pragma once

#include "host/Component.h"
#include "host/tables/Stages.h"

namespace drossmere {

/// A stage's cost and rewards, with the buttons that start its battle. The map stays usable under
/// it, and closes it.
class InstanceInfo final : public Component {
 public:
  /// `count` is the attempts used.
  void Init(int count, int stageId);

 private:
  static constexpr int kUnlimited = -1;

  void OnStart() override;
  void ShowSweepButton();
  void ShowRewards(const InstanceRow& stage);
  void ShowExpActivity();

  /// Null until a stage that has a row is shown.
  const InstanceRow* Stage() const;
  /// Whether an attempt is left. If not, the player is told.
  bool CheckAttempts(const InstanceRow& stage) const;
  void OnClickAttack();
  void OnClickSweep();

  int m_InstanceId = 0;
  int m_CurCount = kUnlimited;
};

}  // namespace drossmere
