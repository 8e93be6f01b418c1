#pragma once

#include "host/Component.h"

namespace drossmere {

/// The choice between the campaign and a raid. Only a host opens it.
class BattleSel final : public Component {
 private:
  void OnStart() override;
  void OnClickPve();
  void OnClickPvp();
};

}  // namespace drossmere
