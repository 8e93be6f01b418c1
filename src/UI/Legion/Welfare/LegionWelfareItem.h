#pragma once

#include "host/Component.h"
#include "host/tables/LegionLevels.h"

namespace drossmere {

/// One legion level in a list of a row per level: its member cap and what it brings.
class LegionWelfareItem final : public Component {
 public:
  void Init(const LegionLevelRow& row);
};

}  // namespace drossmere
