#pragma once

namespace drossmere::headless {

/// A month card that was bought runs for 30 more days, and its first day's reward is due.
void StartMonthCard();
/// A day passes on the month card.
void TurnMonthCardDay();

}  // namespace drossmere::headless
