#pragma once

#include <array>
#include <string_view>

#include "Enum/LEGIONBUILDTYPE.h"

namespace drossmere {

/// Where a war building stands in each camp of the war map, and how large its model is drawn.
struct WarBuildPlace {
  LEGIONBUILDTYPE TableId;
  std::string_view Path;  ///< The building's object under its camp.
  double Scale;
};

/// The seven war buildings of a camp.
inline constexpr std::array<WarBuildPlace, 7> LEGION_WAR_BUILD{{
    {LEGIONBUILDTYPE::LegionWar_HQ, "ZhiHuiZhongXin", 1},
    {LEGIONBUILDTYPE::LegionWar_Barracks, "BingYing", 1},
    {LEGIONBUILDTYPE::LegionWar_Factory, "CheJian", 1},
    {LEGIONBUILDTYPE::LegionWar_Specical, "TeZhanBingYing", 1},
    {LEGIONBUILDTYPE::LegionWar_Hero, "YingXiongJiNianBei", 1},
    {LEGIONBUILDTYPE::LegionWar_Airsupport, "KongJunZhiHuiBu", 1},
    {LEGIONBUILDTYPE::LegionWar_Wall, "ChengFangZhongXin", 1},
}};

}  // namespace drossmere
