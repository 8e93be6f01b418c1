#pragma once

namespace drossmere {

/// The player's month card.
struct MoneyBoxAttribute {
  static MoneyBoxAttribute& Instance();

  bool IsOpen = false;      ///< A month card is running.
  int SurplusDays = 0;      ///< The days left on it.
  bool TodayState = false;  ///< Today's reward can still be claimed.
};

}  // namespace drossmere
