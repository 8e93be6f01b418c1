#include "headless/state/Settings.h"

#include "headless/state/Loader.h"
#include "host/Common.h"

namespace drossmere {

const int Common::AUTO_PLANE_OPEN_LEVEL = 12;
const int Common::DEPLOYMENT_LEVEL = 6;
const int Common::EQUIP_INTENSIFY_OPEN_LEVEL = 15;
const int Common::HEROPATH_OPEN_LEVEL = 14;
const int Common::LUCKY_LOTTERY_LEVEL = 16;
const int Common::OPENLEVEL_X2 = 5;
const int Common::PVP_OPEN_ATTACK_LEVEL = 9;
const int Common::PVP_OPEN_FUNC_LEVEL = 7;
const int Common::RECOMMEND_LEVEL = 10;
const int Common::REWARD_LEVEL_LEVEL = 4;
const int Common::REWARD_LOGIN_LEVEL = 4;
const int Common::WANTED_OPEN_LEVEL = 11;
const int Common::WORLD_CHAR_OPEN_LEVEL = 5;
const int Common::NO_DIE_CORPS = 8;
const int Common::PLAYER_MAX_LEVEL = 30;
const int Common::max_money_free_luck_draw = 5;
const int Common::QUEUE_SIZE = 1;
const int Common::maxQueue = 4;
const std::string_view Common::MONTH_CARD_NAME = "monthcard";
const std::string_view Common::RECHARGE_GIFT = "giftpack";
const int Common::ZHUANLUN_CORPS_ID_MIN = 10000;
const int Common::ZHUANLUN_CORPS_ID_MAX = 39999;

const int ITEM_ID::MONEY = 1;
const int ITEM_ID::GOLD = 2;
const int ITEM_ID::RARE = 3;
const int ITEM_ID::CRYSTAL_ID = 4;
const int ITEM_ID::CP_DRINK = 101;
const int ITEM_ID::PVP_TOKEN = 102;
const int ITEM_ID::ITEM_STRENGTHEN = 103;
const int ITEM_ID::LUCK_KRY = 782;
const int ITEM_ID::HERO_YINGJI = 107;
const int ITEM_ID::HERO_HUN = 108;
const int ITEM_ID::LEGION_GOODS = 9;
const int ITEM_ID::LEGION_TOKEN = 7;
const int ITEM_ID::FRESH_ID = 109;
const int ITEM_ID::LEGION_CONTRIBUTION = 6;

namespace headless {

static void Describe(Fields& in, Settings& settings) {
  in("version", settings.version);
  in("platform", settings.platform);
  in("packageName", settings.packageName);
  in("channel", settings.channel);
  in("isAppStore", settings.isAppStore);
  in("enableConfig", settings.enableConfig)("isEditor", settings.isEditor);
  in("useDynamicAssembly", settings.runtime.UseDynamicAssembly);
  in("assemblyName", settings.runtime.AssemblyName);
  in("pages", settings.pages);
}

void LoadSettings(Loader& load) { load.File<Settings>("settings.json"); }

}  // namespace headless

}  // namespace drossmere
