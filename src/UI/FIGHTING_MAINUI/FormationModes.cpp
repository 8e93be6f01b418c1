/*
 * Sets up the two defence editors through EditFormation, which differ in their save message and in
 * what quitting sends before the city loads. The city's editor also hides the lineup panel.
 */
#include "UI/FIGHTING_MAINUI/FormationModes.h"

#include "UI/FIGHTING_MAINUI/FightPaths.h"
#include "host/GGameClientMessages.h"
#include "host/World.h"

namespace drossmere {

void FightMainFormation::OnStart() {
  EditFormation([] { GGameClientMessages::SaveFormation(FormationSlot::Defence); },
                [] { World::LoadLevelAsync_lua(World::Scene::CITY); });
  Hide(FightPaths::kLineupPanel);
}

void FightMainFormationLegionWar::OnStart() {
  EditFormation(GGameClientMessages::OnLegionDefenFm, [] {
    GGameClientMessages::OnLeaveLegionDefen();
    World::LoadLevelAsync_lua(World::Scene::CITY);
  });
}

}  // namespace drossmere
