#pragma once

#include "host/Fields.h"

namespace drossmere::headless {

/// The levels, counts and id ranges that the host's `Common` names, as samples/Common.json gives
/// them. `Common`'s names stand for these members, so that data or a test can set them.
struct CommonFigures {
  int AUTO_PLANE_OPEN_LEVEL = 0;
  int DEPLOYMENT_LEVEL = 0;
  int EQUIP_INTENSIFY_OPEN_LEVEL = 0;
  int HEROPATH_OPEN_LEVEL = 0;
  int LUCKY_LOTTERY_LEVEL = 0;
  int OPENLEVEL_X2 = 0;
  int PVP_OPEN_ATTACK_LEVEL = 0;
  int PVP_OPEN_FUNC_LEVEL = 0;
  int RECOMMEND_LEVEL = 0;
  int REWARD_LEVEL_LEVEL = 0;
  int REWARD_LOGIN_LEVEL = 0;
  int WANTED_OPEN_LEVEL = 0;
  int WORLD_CHAR_OPEN_LEVEL = 0;
  int OPEN_LEGION_CORPS_ASSIST = 0;
  int NO_DIE_CORPS = 0;
  int PLAYER_MAX_LEVEL = 0;
  int LEGION_HELP_MONEY_NUM = 0;
  int max_money_free_luck_draw = 0;
  int QUEUE_SIZE = 0;
  int maxQueue = 0;
  int ZHUANLUN_CORPS_ID_MIN = 0;
  int ZHUANLUN_CORPS_ID_MAX = 0;
};
FIELDS(CommonFigures, AUTO_PLANE_OPEN_LEVEL, DEPLOYMENT_LEVEL, EQUIP_INTENSIFY_OPEN_LEVEL,
       HEROPATH_OPEN_LEVEL, LUCKY_LOTTERY_LEVEL, OPENLEVEL_X2, PVP_OPEN_ATTACK_LEVEL,
       PVP_OPEN_FUNC_LEVEL, RECOMMEND_LEVEL, REWARD_LEVEL_LEVEL, REWARD_LOGIN_LEVEL,
       WANTED_OPEN_LEVEL, WORLD_CHAR_OPEN_LEVEL, OPEN_LEGION_CORPS_ASSIST, NO_DIE_CORPS,
       PLAYER_MAX_LEVEL, LEGION_HELP_MONEY_NUM, max_money_free_luck_draw, QUEUE_SIZE, maxQueue,
       ZHUANLUN_CORPS_ID_MIN, ZHUANLUN_CORPS_ID_MAX);

/// The running game's figures. They outlive a game, as `Common`'s names are bound to them once;
/// each game's loading sets them all anew.
CommonFigures& Gates();

}  // namespace drossmere::headless
