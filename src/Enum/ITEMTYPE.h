#pragma once

namespace drossmere {

/// What sort of thing an item is.
enum class ITEMTYPE {
  Virtual = 0,
  Item = 1,
  Equip = 2,
  Medal = 3,
  Gift = 4,
  Timer = 5,
  TimerRewardBox = 6,
  Equip_Debris = 7,
  Vip_Card = 8,
  Legion_Item = 9,
};

}  // namespace drossmere
