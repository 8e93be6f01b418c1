/*
 * Starts on the deploy list without lineup presets or loot preview.
 */
#include "UI/FIGHTING_MAINUI/FightMainWanted.h"

#include "UI/FIGHTING_MAINUI/FightPaths.h"

namespace drossmere {

void FightMainWanted::OnStart() {
  ShowDeployment();
  DropPresets();
  Hide(FightPaths::kLootPreview);
}

}  // namespace drossmere
