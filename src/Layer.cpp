#include "Layer.h"

#include <vector>

#include "Config/StartUp.h"
#include "UI/Build/BuildOper.h"
#include "UI/Build/BuildUpgrade.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/CityMainUI/Exit.h"
#include "UI/LoginScene/CreatePlayer.h"
#include "UI/LoginScene/Login.h"
#include "UI/LoginScene/LoginUI.h"
#include "UI/LoginScene/RegisterUI.h"
#include "UI/LoginScene/Story.h"
#include "UI/Pvp/NewPvp.h"
#include "UI/Pvp/NewPvpPlayerInfo.h"
#include "UI/Pvp/OutFire.h"
#include "UI/Pvp/Pvp.h"
#include "UI/Pvp/PvpPlayerInfo.h"
#include "UI/Pvp/PvpRes.h"
#include "UI/Pvp/RankDescribe.h"

namespace drossmere {

namespace {

template <class... Components>
RegistryList List(ScreenKey key) {
  return {key, {{[]() -> std::shared_ptr<Component> { return Share<Components>(); }}...}};
}

}  // namespace

Layer::Layer() { StartUp(); }

std::span<const RegistryList> Layer::Registry() {
  static const std::vector<RegistryList> kLists{
      // The login scene and the hub
      List<Login>(LOGIN),
      List<LoginUI>(LOGINUI),
      List<RegisterUI>(REGISTERUI),
      List<CreatePlayer>(CREATE_PLAYER),
      List<Story>(UI_STORY),
      List<CityMain>(CITY_MAIN),
      List<Exit>(UI_EXIT),

      // Tips

      // The tutorial, popups and the player card

      // Buildings
      {UI_BUILDCREATE, {}},
      List<BuildOper>(UI_WORKING),
      List<BuildUpgrade>(UI_UPGRADE),

      // The shop

      // Troops

      // Techs and planes

      // Battles

      // The campaign

      // The hero ladder

      // Raids
      List<NewPvp>(UI_NEWPVP),
      List<NewPvpPlayerInfo>(UI_NEWPVP_PLAYER_INFO),
      List<PvpRes>(UI_PVPRES),
      List<OutFire>(UI_OUTFIRE),
      List<PvpPlayerInfo>(UI_PVP_PLAYER_INFO),
      List<RankDescribe>(UI_RANKDESCRIBE),
      List<Pvp>(UI_PVP),
  };
  return kLists;
}

}  // namespace drossmere
