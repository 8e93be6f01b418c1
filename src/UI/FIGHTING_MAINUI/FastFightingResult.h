#pragma once

#include "host/Component.h"
#include "host/FightingManager.h"

namespace drossmere {

/// A sweep's rounds, and the losses of all of them together.
class FastFightingResult final : public Component {
 public:
  void Initialize(const SweepResultInfo& message);

 private:
  void OnStart() override;
  void OnClickLeave();
};

}  // namespace drossmere
