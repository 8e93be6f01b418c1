/*
 * Starts on the deploy list with the loot preview and replay controls hidden.
 */
#include "UI/FIGHTING_MAINUI/FightMainPve.h"

#include "UI/FIGHTING_MAINUI/FightPaths.h"

namespace drossmere {

void FightMainPve::OnStart() {
  ShowDeployment();
  Hide(FightPaths::kLootPreview);
  Hide(FightPaths::kReplayGroup);
}

}  // namespace drossmere
