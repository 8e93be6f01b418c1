#pragma once

#include "host/Component.h"
#include "host/FightingManager.h"

namespace drossmere {

/// One round of a sweep.
class ResultItem final : public Component {
 public:
  void SetInfo(int number, const SweepResultInfo::Round& round);
};

}  // namespace drossmere
