/*
 * Defines the item ids and product names that the program shares, and reads settings.json into
 * Settings through a hand-written list of fields.
 */
#include "headless/state/Settings.h"

#include "headless/state/Loader.h"
#include "host/Common.h"

namespace drossmere {

const std::string_view Common::MONTH_CARD_NAME = "monthcard";
const std::string_view Common::RECHARGE_GIFT = "giftpack";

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

// Read picks this up for Settings and afterwards rejects members that nobody asked for, so a new
// setting must be named here before the file may contain it. One that the file leaves out keeps
// the default from the struct.
static void Describe(Fields& in, Settings& settings) {
  in("version", settings.version);
  in("platform", settings.platform);
  in("packageName", settings.packageName);
  in("channel", settings.channel);
  in("isAppStore", settings.isAppStore);
  in("enableConfig", settings.enableConfig)("isEditor", settings.isEditor);
  // This and the assembly name stand at the top level of the file but go into the nested
  // RuntimeConfig.
  in("useDynamicAssembly", settings.runtime.UseDynamicAssembly);
  in("assemblyName", settings.runtime.AssemblyName);
  in("pages", settings.pages);
}

void LoadSettings(Loader& load) { load.File<Settings>("settings.json"); }

}  // namespace headless

}  // namespace drossmere
