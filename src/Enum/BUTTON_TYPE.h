#pragma once

namespace drossmere {

/// The buttons that a selected building can offer.
enum class BUTTON_TYPE {
  INFO = 0,
  UPGRADE = 1,
  SPEEDUP = 2,
  TRAIN = 3,
  STUDY = 4,
  DEFFORMATION = 5,
  AIRSUPPORT = 6,
  MEDAL = 7,
  LUCKYDRAW = 8,
  LUCKYDRAW_MONEY = 9,
  TECH = 10,
  LEGION = 11,
  SEEKHELP = 12,
  HERO = 13,
  OPERATE_SPEEDUP = 14,
  EQUIP_SPLIT = 15,
  EQUIP_INTENSIFY = 16,
  MONEY_ASSIST = 17,
  CORPS_ASSIST = 18,
  LEGION_BOSS = 19,
  LEGION_WAR = 20,
  FIRE = 21,
};

}  // namespace drossmere
