#pragma once

#include "host/Component.h"

namespace drossmere {

/// Asks whether to quit the game.
class Exit final : public Component {
 private:
  void OnStart() override;
};

}  // namespace drossmere
