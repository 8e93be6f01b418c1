#pragma once

#include "host/BoundValue.h"

namespace drossmere {

/// Changes of standing that the player has not looked at yet.
struct ChangeAttribute {
  static ChangeAttribute& Instance();

  /// Announces the new VIP level and clears `IsVipLevel`.
  void OpenVipLevel();

  bool IsVipLevel = false;
  BoundValue RankValue;
};

}  // namespace drossmere
