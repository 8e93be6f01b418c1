#pragma once

namespace drossmere::headless {

/// A month card that was bought runs for 30 more days. A card that starts anew has its first day's
/// reward due; one bought while another runs leaves today's claim as it was.
void StartMonthCard();
/// A day passes on the month card.
void TurnMonthCardDay();

}  // namespace drossmere::headless
