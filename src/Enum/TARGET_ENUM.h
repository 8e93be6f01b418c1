#pragma once

namespace drossmere {

/// Whom a skill hits.
enum class TARGET_ENUM {
  FRONT_TARGET = 0,
  FRONT_TARGET_UPDOWN = 1,
  FRONT_TEAMMATE = 2,
  FRONT_TEAMMATE_UPDOWN = 3,
  FRONT_ALL_TARGET = 4,
};

}  // namespace drossmere
