#pragma once

#include "host/Component.h"

namespace drossmere {

/// A plane type in the airbase's list: locked until it is bought, marked while it goes to battle.
class AirSupport final : public Component {
 public:
  void Set(int tableId);
  void UpdateInfo();

 private:
  int m_TableId = 0;
};

}  // namespace drossmere
