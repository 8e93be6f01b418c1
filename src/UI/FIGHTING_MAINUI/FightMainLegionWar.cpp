/*
 * Starts on the deploy list without loot preview or replay controls, and rebinds the quit button
 * so that the attack is cancelled with OnLegionCancelAttack before the city loads.
 */
#include "UI/FIGHTING_MAINUI/FightMainLegionWar.h"

#include "UI/FIGHTING_MAINUI/FightPaths.h"
#include "host/GGameClientMessages.h"
#include "host/World.h"

namespace drossmere {

void FightMainLegionWar::OnStart() {
  ShowDeployment();
  Hide(FightPaths::kLootPreview);
  Hide(FightPaths::kReplayGroup);
  BindClick(FightPaths::kQuit, &FightMainLegionWar::OnClickQuit);
}

void FightMainLegionWar::OnClickQuit() {
  GGameClientMessages::OnLegionCancelAttack();
  World::LoadLevelAsync_lua(World::Scene::CITY);
}

}  // namespace drossmere
