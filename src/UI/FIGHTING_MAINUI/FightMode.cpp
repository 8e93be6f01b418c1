/*
 * Holds the screen changes that the battle modes share, and picks the mode for a kind of battle. A
 * mode's OnStart calls ShowDeployment or EditFormation first and then adjusts single parts by
 * path. StartFighting later replaces the deploy controls with the battle's, unless a mode
 * overrides it.
 */
#include "UI/FIGHTING_MAINUI/FightMode.h"

#include <utility>

#include "Config/Screens.h"
#include "UI/FIGHTING_MAINUI/AttackModes.h"
#include "UI/FIGHTING_MAINUI/FightMainCommon.h"
#include "UI/FIGHTING_MAINUI/FightMainVideo.h"
#include "UI/FIGHTING_MAINUI/FightPaths.h"
#include "UI/FIGHTING_MAINUI/FormationModes.h"

namespace drossmere {

using namespace FightPaths;

void FightMode::StartFighting() {
  // The lineup panel, quit and start buttons lie under this path, so they go together.
  Hide("BottomRight/Corvel/Lineup");
  Hide(kDeployGroup);
  Find(kBattleGroup).SetActive(true);
}

void FightMode::ShowDeployment() const {
  Find(kDeployGroup).SetActive(true);
  Hide("Bottom/Corvel/bef/nextwanjia");
  Hide(kBattleGroup);
}

void FightMode::DropPresets() const {
  Hide(kLineupPanel);
  // The button is a sibling of the panel hidden above, not its child, so it can be shown without
  // it.
  const Object clear = Find("BottomRight/Corvel/Lineup/clear");
  clear.SetActive(true);
  LuaUIEventListener::onClick(clear, [] { Get<FightMainCommon>().OnClickClear(); });
}

void FightMode::EditFormation(Action save, Action quit) const {
  ShowDeployment();
  Hide("Top");
  Hide("TopRight");
  Hide(kReplayGroup);
  // The editor has its own start and quit buttons under "formation", bound below to the caller's
  // actions, so the battle's pair must go.
  Hide(kQuit);
  Hide(kStart);
  const Object buttons = Find("BottomRight/Corvel/Lineup/formation");
  buttons.SetActive(true);
  LuaUIEventListener::onClick(buttons.FindChild("start"), std::move(save));
  LuaUIEventListener::onClick(buttons.FindChild("tuichu"), std::move(quit));
}

std::shared_ptr<FightMode> FightModeOf(FIGHTING_TYPE type) {
  using enum FIGHTING_TYPE;
  switch (type) {
    case PVP:
      return Share<FightMainPvp>();
    case FORMATION:
      return Share<FightMainFormation>();
    case FORMATION_LEGION_WAR:
      return Share<FightMainFormationLegionWar>();
    case VIDEO:
      return Share<FightMainVideo>();
    case PATH_OF_HERO:
      return Share<FightMainPathOfHero>();
    case WANTED:
      return Share<FightMainWanted>();
    case LEGION_WAR:
      return Share<FightMainLegionWar>();
    // Kinds without a case of their own are played as campaign battles.
    default:
      return Share<FightMainPve>();
  }
}

}  // namespace drossmere
