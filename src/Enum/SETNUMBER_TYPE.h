#pragma once

namespace drossmere {

/// Whether a number replaces a value, adds to it or takes from it.
enum class SETNUMBER_TYPE {
  SET = 0,
  ADDITION = 1,
  MINUS = 2,
};

}  // namespace drossmere
