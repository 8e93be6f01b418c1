#pragma once

namespace drossmere {

/// The hero ladder.
struct HeroPathAttribute {
  static HeroPathAttribute& Instance();

  int CurIndex = 0;  ///< The step of the present battle; 0 until the ladder's state has arrived.
};

}  // namespace drossmere
