#pragma once

#include "host/Widgets.h"

namespace drossmere {

inline constexpr int kNormalSpeed = 1;
inline constexpr int kDoubleSpeed = 2;
inline constexpr int kTopSpeed = 4;

/// Sets the battle's speed and writes it on the speed button's label.
void SetBattleSpeed(Label label, int speed);
/// Doubles the speed as far as `fastest`, and then goes back to normal.
void StepBattleSpeed(Label label, int fastest);

}  // namespace drossmere
