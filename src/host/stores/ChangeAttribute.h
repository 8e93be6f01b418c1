#pragma once

#include "host/BoundValue.h"
#include "host/HostStore.h"

namespace drossmere {

/// Changes of standing that the player has not looked at yet.
struct ChangeAttribute : HostStore<ChangeAttribute> {
  /// Announces the new VIP level and clears `IsVipLevel`.
  void OpenVipLevel();

  bool IsVipLevel = false;
  BoundValue RankValue;
};

}  // namespace drossmere
