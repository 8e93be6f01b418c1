#pragma once

#include "host/Component.h"

namespace drossmere {

/// Describes a plane type.
class AirBaseInfo final : public Component {
 public:
  void Init(int tableId);
};

}  // namespace drossmere
