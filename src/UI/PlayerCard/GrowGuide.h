#pragma once

#include "host/Component.h"

namespace drossmere {

/// Lists the ways to grow stronger. No control leads here; only a host can open it.
class GrowGuide final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;
};

}  // namespace drossmere
