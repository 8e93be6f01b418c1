#pragma once

namespace drossmere {

/// The waits that can be cut short.
enum class SPEEDUP_TYPE {
  MAKE_CORPS = 1,
  TECH_UPGRADE = 2,
  BUILD_UPGRADE = 3,
  CORPS_UPGRADE = 4,
};

}  // namespace drossmere
