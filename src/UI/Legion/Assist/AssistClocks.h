#pragma once

namespace drossmere {

/// The host's cooldowns between two requests for coins, and for troops.
inline constexpr int kMoneyAssistClock = 1;
inline constexpr int kCorpsAssistClock = 2;

}  // namespace drossmere
