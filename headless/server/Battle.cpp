#include "headless/server/Battle.h"

#include <array>
#include <cstddef>

#include "headless/server/Server.h"
#include "host/GGameClientMessages.h"
#include "host/World.h"

namespace drossmere {

namespace headless {
namespace {

constexpr std::array kBattleNames{
    "PVE",          "PVP",           "FORMATION",      "FORMATION_LEGION_WAR",
    "VIDEO",        "FAST_FIGHTING", "FIRST_FIGHTING", "TEACH",
    "PATH_OF_HERO", "WANTED",        "LEGION_WAR"};

}  // namespace

void LoadBattle(BattleSetup setup) {
  LoadScene(Join("LoadLevel(FIGHTING, ", kBattleNames.at(static_cast<std::size_t>(setup.type)),
                 setup.instanceId ? Join(", ", setup.instanceId) : "", ")"),
            [] { GameUI::openUI(FIGHTING_MAINUI); });
}

void AddBattle(Catalogue&) {}

}  // namespace headless

using namespace headless;

void World::LoadLevelAsync_lua(DefenceFormation) { LoadBattle({.type = FIGHTING_TYPE::FORMATION}); }

void World::LoadLevelAsync_lua(Sweep battle) {
  LoadBattle({.type = FIGHTING_TYPE::FAST_FIGHTING, .instanceId = battle.stageId});
}

void World::LoadLevelAsync_lua(const PvpTargetInfo& opponent) {
  BattleSetup setup{.type = FIGHTING_TYPE::PVP, .enemyFeat = opponent.player_feat};
  setup.enemy.Name = opponent.player_name;
  setup.enemy.Level = opponent.player_level;
  LoadBattle(setup);
}

void GGameClientMessages::AskDefFormation() {
  Send(Call("AskDefFormation"), [] { World::LoadLevelAsync_lua(World::DefenceFormation{}); });
}

}  // namespace drossmere
