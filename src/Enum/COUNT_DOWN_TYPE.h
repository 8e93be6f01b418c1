#pragma once

namespace drossmere {

/// How a countdown is written.
enum class COUNT_DOWN_TYPE {
  NORMAL = 0,
  CHAR = 1,
  STAGE = 2,
  TWOSTAGE = 3,
  FULL_CHAR = 4,
};

}  // namespace drossmere
