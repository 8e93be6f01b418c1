/*
 * Opens the formation editor with the legion defence as its save action, and on quitting sends
 * OnLeaveLegionDefen before loading the city.
 */
#include "UI/FIGHTING_MAINUI/FightMainFormationLegionWar.h"

#include "host/GGameClientMessages.h"
#include "host/World.h"

namespace drossmere {

void FightMainFormationLegionWar::OnStart() {
  EditFormation(GGameClientMessages::OnLegionDefenFm, [] {
    GGameClientMessages::OnLeaveLegionDefen();
    World::LoadLevelAsync_lua(World::Scene::CITY);
  });
}

}  // namespace drossmere
