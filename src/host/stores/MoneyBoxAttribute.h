#pragma once
#include "host/Fields.h"
#include "host/HostStore.h"

namespace drossmere {

/// The player's month card.
struct MoneyBoxAttribute : HostStore<MoneyBoxAttribute> {
  bool IsOpen = false;      ///< A month card is running.
  int SurplusDays = 0;      ///< The days left on it.
  bool TodayState = false;  ///< Today's reward can still be claimed.
};
FIELDS(MoneyBoxAttribute, IsOpen, SurplusDays, TodayState);

}  // namespace drossmere
