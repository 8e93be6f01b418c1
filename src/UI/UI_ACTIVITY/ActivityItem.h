#pragma once

#include "host/Component.h"
#include "host/stores/ActivityAttribute.h"

namespace drossmere {

/// The detail of one activity: what it is, how long it runs, and a button to where it is played.
class ActivityItem final : public Component {
 public:
  /// `number` counts the listed activities from 1.
  void Init(Checkbox tab, const ActivityInfo& activity, int number);

 private:
  void ShowWheel();
  void OnClickButton();

  ActivityInfo m_Activity;
};

}  // namespace drossmere
