#pragma once

#include <vector>

#include "UI/Guide/ArrowItem.h"
#include "host/Component.h"
#include "host/GuideManager.h"

namespace drossmere {

/// Draws one step of the tutorial and passes the player's touches on to it. It never advances or
/// closes by itself.
class Guide final : public Component {
 public:
  /// `button` is the widget or the scene object that the step points at.
  void SetInfo(GuideStepRef guideInfo, const GuideStepRow& data, Object button);

 private:
  void OnStart() override;
  void OnHide() override;

  void ShowForcedClick(const GuideStepRow& data, Object target);
  void ShowArrow(const GuideStepRow& data, Vector3 boxSize) const;

  void ClickWindow();
  void ClockBox();
  void PressBox(bool isPressed);

  /// A touch may make the engine replace the step, so each is passed on through a copy of this.
  GuideStepRef GuideInfo;
  std::vector<ArrowItem> Arrow;
  Object m_Dialog;
  Object m_Point;
  Object m_Box;
  Object m_Force;
  Object m_Drag;
};

}  // namespace drossmere
