#pragma once

namespace drossmere {

/// A medal card's suit; `Titoni` is clubs.
enum class MEDAL_CARDCOLOR {
  NONE = 0,
  Spades = 1,
  Titoni = 2,
  Hearts = 3,
  Diamond = 4,
};

}  // namespace drossmere
