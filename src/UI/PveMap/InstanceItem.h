#pragma once

#include "host/Component.h"
#include "host/tables/Stages.h"

namespace drossmere {

/// A stage's node on a chapter's page.
class InstanceItem final : public Component {
 public:
  /// Shows an unlocked stage, with its stars and the attempts used.
  void Init(const InstanceRow& stage, int starCount, int count);
  /// Shows a locked stage, which takes no taps.
  void CloseItem(const InstanceRow& stage);

 private:
  void Draw(const InstanceRow& stage);
  void ShowKind(const InstanceRow& stage);
  void ShowNumber();
  void OnClickStage();

  int m_InstanceId = 0;
  int m_StarCount = 0;
  int m_Count = 0;
};

}  // namespace drossmere
