#pragma once

namespace drossmere {

/// How far a battle has come.
enum class FIGHTING_STATE {
  LAYOUT = 0,
  FIGHTING = 1,
  FIGHTING_OVER = 2,
};

}  // namespace drossmere
