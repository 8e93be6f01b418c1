#pragma once

namespace drossmere {

/// The row of the city hub that a function button joins.
enum class MAIN_BUTTON_POS {
  LEFT = 0,
  TOP = 1,
};

}  // namespace drossmere
