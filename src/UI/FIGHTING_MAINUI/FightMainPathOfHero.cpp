/*
 * Starts on the deploy list without lineup presets, loot preview or the kAutoAirSupport control.
 */
#include "UI/FIGHTING_MAINUI/FightMainPathOfHero.h"

#include "UI/FIGHTING_MAINUI/FightPaths.h"

namespace drossmere {

void FightMainPathOfHero::OnStart() {
  ShowDeployment();
  DropPresets();
  Hide(FightPaths::kLootPreview);
  Hide(FightPaths::kAutoAirSupport);
}

}  // namespace drossmere
