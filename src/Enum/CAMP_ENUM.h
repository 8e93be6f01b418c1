#pragma once

namespace drossmere {

/// The two sides of a battlefield.
enum class CAMP_ENUM {
  LEFT = 0,
  RIGHT = 1,
};

}  // namespace drossmere
