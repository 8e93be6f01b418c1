#pragma once

#include "host/Component.h"

namespace drossmere {

/// The frame of the reward window: its close button, and the gates and badges of its four tabs.
class Reward final : public Component {
 private:
  void OnStart() override;
  void OnClickCloseWindow();
};

}  // namespace drossmere
