#pragma once

#include "host/Component.h"

namespace drossmere {

/// The player's own rank and record of raids.
class PvpPlayerInfo final : public Component {
 private:
  void OnStart() override;
};

}  // namespace drossmere
