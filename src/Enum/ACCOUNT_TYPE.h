#pragma once

namespace drossmere {

/// Whether an account belongs to a player or to staff.
enum class ACCOUNT_TYPE {
  NORMAL = 0,
  GM = 1,
};

}  // namespace drossmere
