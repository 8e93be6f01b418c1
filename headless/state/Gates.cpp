/*
 * Gives the names in `Common` their values from a data file. One object holds the figures, the
 * names are references to its members, and loading writes into that same object, so a new value
 * shows through every name without binding again.
 */
#include "headless/state/Gates.h"

#include "headless/state/Loader.h"
#include "host/Common.h"

namespace drossmere {

namespace headless {

CommonFigures& Gates() {
  // Made on the first call, so it exists even when the references below are initialised before
  // anything else asks for it. It is never replaced, which keeps them valid.
  static CommonFigures figures;
  return figures;
}

// Reads into the object that the names refer to; filling another one would leave them unchanged.
void LoadGates(Loader& load) { load.File("samples/Common.json", Gates()); }

}  // namespace headless

// These read 0 until `LoadGates` has run, so no value should be copied from them earlier.
const int& Common::AUTO_PLANE_OPEN_LEVEL = headless::Gates().AUTO_PLANE_OPEN_LEVEL;
const int& Common::DEPLOYMENT_LEVEL = headless::Gates().DEPLOYMENT_LEVEL;
const int& Common::EQUIP_INTENSIFY_OPEN_LEVEL = headless::Gates().EQUIP_INTENSIFY_OPEN_LEVEL;
const int& Common::HEROPATH_OPEN_LEVEL = headless::Gates().HEROPATH_OPEN_LEVEL;
const int& Common::LUCKY_LOTTERY_LEVEL = headless::Gates().LUCKY_LOTTERY_LEVEL;
const int& Common::OPENLEVEL_X2 = headless::Gates().OPENLEVEL_X2;
const int& Common::PVP_OPEN_ATTACK_LEVEL = headless::Gates().PVP_OPEN_ATTACK_LEVEL;
const int& Common::PVP_OPEN_FUNC_LEVEL = headless::Gates().PVP_OPEN_FUNC_LEVEL;
const int& Common::RECOMMEND_LEVEL = headless::Gates().RECOMMEND_LEVEL;
const int& Common::REWARD_LEVEL_LEVEL = headless::Gates().REWARD_LEVEL_LEVEL;
const int& Common::REWARD_LOGIN_LEVEL = headless::Gates().REWARD_LOGIN_LEVEL;
const int& Common::WANTED_OPEN_LEVEL = headless::Gates().WANTED_OPEN_LEVEL;
const int& Common::WORLD_CHAR_OPEN_LEVEL = headless::Gates().WORLD_CHAR_OPEN_LEVEL;
const int& Common::OPEN_LEGION_CORPS_ASSIST = headless::Gates().OPEN_LEGION_CORPS_ASSIST;
const int& Common::NO_DIE_CORPS = headless::Gates().NO_DIE_CORPS;
const int& Common::PLAYER_MAX_LEVEL = headless::Gates().PLAYER_MAX_LEVEL;
const int& Common::LEGION_HELP_MONEY_NUM = headless::Gates().LEGION_HELP_MONEY_NUM;
const int& Common::max_money_free_luck_draw = headless::Gates().max_money_free_luck_draw;
const int& Common::QUEUE_SIZE = headless::Gates().QUEUE_SIZE;
const int& Common::maxQueue = headless::Gates().maxQueue;
const int& Common::ZHUANLUN_CORPS_ID_MIN = headless::Gates().ZHUANLUN_CORPS_ID_MIN;
const int& Common::ZHUANLUN_CORPS_ID_MAX = headless::Gates().ZHUANLUN_CORPS_ID_MAX;

}  // namespace drossmere
