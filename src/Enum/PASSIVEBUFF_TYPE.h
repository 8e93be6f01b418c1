/*
 * Numbers the effects that a passive buff can have, without a gap from 0 to 33. The values are
 * written out, so moving a line does not renumber its neighbours.
 */
#pragma once

namespace drossmere {

/// What a passive buff improves, cheapens or allows.
enum class PASSIVEBUFF_TYPE {
  NONE = 0,
  ATTACK = 1,
  DEFEND = 2,
  HP = 3,
  Hit = 4,
  DODGE = 5,
  CRIT = 6,
  RESIST_CRIT = 7,
  ATTACK_SPEED = 8,
  MOVE_SPEED = 9,
  // Takes up 10, so that PEOPLEMAX stays at 11.
  NONE2 = 10,
  PEOPLEMAX = 11,
  PVPCOUNT = 12,
  CPMAX = 13,
  BAGMAX = 14,
  QUEUEMAX = 15,
  BUILD_UP_TIME = 16,
  BUILD_UP_MONEY = 17,
  CORPS_OUT_TIME = 18,
  CORPS_OUT_MONEY = 19,
  CORPS_UP_TIME = 20,
  CORPS_UP_MONEY = 21,
  ADD_MARKNUM = 22,
  LESSEN_PVP_LOOT = 23,
  FIGHT_ADDSPEED_ON_OFF = 24,
  FIGHT_SKIP_ON_OFF = 25,
  INC_PVP_LOOT = 26,
  BUILD_CREATE_TIME = 27,
  BUILD_CREATE_MONEY = 28,
  INC_LEGION_HELP_COUNT = 29,
  DEC_TECH_MONEY_COST = 30,
  DEC_TECH_TIME_COST = 31,
  AUTO_PLANE = 32,
  FAST_FIGHT = 33,
};

}  // namespace drossmere
