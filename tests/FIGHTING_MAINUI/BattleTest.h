#pragma once

#include <utility>

#include "UI/FIGHTING_MAINUI/FightMainCommon.h"
#include "headless/server/Battle.h"
#include "headless/state/Units.h"
#include "host/FightingManager.h"
#include "host/stores/DataHero.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

inline const std::string kLineup = "BottomRight/Corvel/Lineup/";
inline const std::string kBefore = "Bottom/Corvel/bef/";
inline const std::string kAfter = "Bottom/Corvel/after/";

/// A player of level 20 with five riflemen, two tanks, no hero and no privilege.
class BattleTest : public GameTest {
 protected:
  static constexpr int kRiflemen = 10000;
  static constexpr int kTanks = 60000;

  BattleTest() {
    player.Level = 20;
    Store<Standing>().buffs.clear();
    Store<Army>().troops = {{kRiflemen, {.owned = 5}}, {kTanks, {.owned = 2}}};
    DataHero::Instance().Heros.clear();
  }

  /// Leaves nothing in the journal's list of scenes.
  void Load(BattleSetup setup) {
    LoadBattle(std::move(setup));
    game.Settle();
    game.Scenes();
  }
  void Load(FIGHTING_TYPE type = FIGHTING_TYPE::PVE) { Load({.type = type}); }

  /// Deploys one unit and starts.
  void Start() {
    game.Cause("deploy");
    game.Tap(kLineup + "start");
    game.Requests();
  }

  static void Own(int heroId, int star = 0) {
    DataHero::Instance().Heros.push_back(
        std::make_shared<PlayerHeroInfo>(PlayerHeroInfo{.TableId = heroId, .Star = star}));
  }

  FightingManager& battle = FightingManager::Instance();
  FightMainCommon& screen = Get<FightMainCommon>();
};

}  // namespace drossmere::headless
