#pragma once

#include "host/Component.h"
#include "host/tables/Growth.h"

namespace drossmere {

/// One thing that a new player level unlocks.
class HintItem final : public Component {
 public:
  void Initialize(const LevelHintRow& hint);
};

}  // namespace drossmere
