#pragma once

#include "host/Component.h"

namespace drossmere {

/// Celebrates a new player level: the stamina that it gives and what it unlocks.
class LevelUp final : public Component {
 public:
  void Initialize(int level);

 private:
  void OnStart() override;
};

}  // namespace drossmere
