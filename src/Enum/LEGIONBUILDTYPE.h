#pragma once

namespace drossmere {

/// The buildings of a camp in legion war.
enum class LEGIONBUILDTYPE {
  LegionWar_HQ = 1,
  LegionWar_Barracks = 2,
  LegionWar_Factory = 3,
  LegionWar_Specical = 4,
  LegionWar_Hero = 5,
  LegionWar_Airsupport = 6,
  LegionWar_Wall = 7,
};

}  // namespace drossmere
