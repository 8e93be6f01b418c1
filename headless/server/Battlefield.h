#pragma once

#include <vector>

#include "Enum/CAMP_ENUM.h"
#include "Enum/FIGHTING_STATE.h"
#include "headless/server/Battle.h"
#include "headless/server/Catalogue.h"
#include "host/FightingManager.h"

// What the files of the battle area share. Nothing is simulated: a battle stands still until a
// command, a skip or its timer moves it on.

namespace drossmere::headless {

/// What the host knows of the present battle beyond `FightingManager`.
struct Battlefield {
  BattleSetup setup;
  FIGHTING_STATE state = FIGHTING_STATE::FIGHTING_OVER;
};

/// Whether there is a battle, and it has come just that far.
bool IsBattleAt(FIGHTING_STATE state);

// Deployment.cpp

/// The units that defend every enemy's castle.
std::vector<CreatureInfo> Garrison();
/// Lists what the player may deploy and fire, and puts on the field what stands there at first.
void Muster(const BattleSetup& setup);
/// Puts every unit that is left on the field.
void DeployAll();
void AddDeploymentEvents(Catalogue& catalogue);

// Combat.cpp

/// Starts the battle's timer. When it runs out, a deployment ends in the fight and a fight is lost.
void RunBattleTimer(double seconds);
void BeginBattle();
void SetCastleHp(CAMP_ENUM camp, int hp);
void EndBattle(bool won);
void AddCombatEvents(Catalogue& catalogue);

}  // namespace drossmere::headless
