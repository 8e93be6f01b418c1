/*
 * Keeps the speed button's label and the battle's real speed in step by setting both together.
 */
#include "UI/FIGHTING_MAINUI/BattleSpeed.h"

#include "host/FightingManager.h"

namespace drossmere {

void SetBattleSpeed(Label label, int speed) {
  label.SetLabelText(Join("x", speed));
  UpdateComponentManager::SetSpeed(speed);
}

void StepBattleSpeed(Label label, int fastest) {
  const int speed = UpdateComponentManager::GetSpeed();
  // With fastest 4 the clicks give 1, 2, 4, 1; with 2 they give 1, 2, 1.
  const bool doubles = (speed == kNormalSpeed || speed == kDoubleSpeed) && speed < fastest;
  SetBattleSpeed(label, doubles ? speed * 2 : kNormalSpeed);
}

}  // namespace drossmere
