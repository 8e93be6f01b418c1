#include <algorithm>
#include <map>
#include <vector>

#include "Config/Globals.h"
#include "UI/Equip/EquipIntensify.h"
#include "headless/server/Heroes.h"
#include "headless/server/Server.h"
#include "headless/state/Equipment.h"
#include "headless/state/Items.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/RandomUtil.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/tables/Heroes.h"

namespace drossmere {

namespace headless {

namespace {

/// Takes the material, the part that the player lacks and agreed to buy at its price, and the
/// coins.
bool PayForIntensify(const ItemInfo& piece, int agreed) {
  const int coins = Util::GetIntensifyCostMoneyByTableId(piece);
  if (!Util::CheckItemNotNotify(ITEM_ID::MONEY, coins)) {
    ShowPrompt(PromptType::MONEY_NOT_ENOUGH);
    return false;
  }
  if (!PayMaterialOrRefuse(ITEM_ID::ITEM_STRENGTHEN, Util::GetIntensifyCostByTableId(piece),
                           agreed))
    return false;
  Pay({ITEM_ID::MONEY, coins});
  return true;
}

/// Experience past a level's need carries into the next; the top level keeps none.
void GainExp(ItemInfo& piece, int exp) {
  const int top = TopStrengthenLevel();
  piece.Exp += exp;
  while (piece.Level < top && piece.Exp >= Util::GetIntensifyMaxExp(piece)) {
    piece.Exp -= Util::GetIntensifyMaxExp(piece);
    ++piece.Level;
  }
  if (piece.Level >= top) {
    piece.Exp = 0;
    piece.IsMaxLevel = true;
    piece.color = Util::GetRgbByHex(Util::getColorByItemQuality(piece.Data()->Quality));
  }
}

void Intensify(int itemId, int agreed) {
  const ItemRef piece = FindItem(itemId);
  if (!piece || !piece->Data() || piece->Level >= TopStrengthenLevel()) {
    return ShowPrompt(kCannotNow);
  }
  if (!PayForIntensify(*piece, agreed)) return;
  const bool works = RandomUtil::RangeRandom(1, 100) <= Rules().intensifyOdds;
  if (works) GainExp(*piece, Rules().expPerIntensify);
  RefreshHeroes();
  if (!IsOpen(UI_EQUIPINTENSIFY)) return;
  EquipIntensify& window = Get<EquipIntensify>();
  window.IntensifyResult(works ? 1 : 0);
  window.UpdateLeftItem();
}

/// The entries that the player still holds: a piece once, debris as many units as are left on its
/// stack. What an earlier split has taken is neither paid for nor split again.
std::vector<ItemRef> HeldEntries(const std::vector<ItemRef>& listed) {
  std::map<int, int> unitsLeft;
  std::vector<ItemRef> held;
  for (const ItemRef& entry : listed) {
    const ItemRef item = FindItem(entry->ItemId);
    if (!item) continue;
    int& left = unitsLeft.try_emplace(item->ItemId, item->Number).first->second;
    if (left <= 0) continue;
    --left;
    held.push_back(item);
  }
  return held;
}

/// A unit of debris comes off its stack; a piece goes, from a hero too. An empty list splits
/// nothing at no cost and shows the window again.
void SplitEntries(const std::vector<ItemRef>& listed) {
  const std::vector<ItemRef> entries = HeldEntries(listed);
  if (entries.empty() && !listed.empty()) return ShowPrompt(kUnknown);
  const int count = Util::GetSplitCount(entries);
  if (!PayOrRefuse({ITEM_ID::MONEY, count * Rules().coinsPerMaterial})) return;
  for (const ItemRef& entry : entries) TakeFrom(entry, 1);
  AddItem(ITEM_ID::ITEM_STRENGTHEN, count);
  RefreshHeroes();
  if (IsOpen(UI_EQUIPINTENSIFY)) GameUI::openUI(UI_EQUIPINTENSIFY);
}

}  // namespace

void AddEquip(Catalogue& catalogue) {
  catalogue.Event("equipment", "open the equipment window, as the host does for the hero home",
                  [](const Arguments&) {
                    if (!IsOpen(CITY_MAIN)) throw CommandError("equipment is worked in the city");
                    GameUI::openUI(UI_EQUIPINTENSIFY);
                  });
}

}  // namespace headless

using namespace headless;

// What is short as the request goes out is what the player was asked to buy.
void GGameClientMessages::EquipIntensify(int itemId) {
  const ItemRef piece = FindItem(itemId);
  const int agreed =
      piece ? Shortfall(ITEM_ID::ITEM_STRENGTHEN, Util::GetIntensifyCostByTableId(*piece)) : 0;
  SendSpending(Call(__func__, itemId), [=] { Intensify(itemId, agreed); });
}

void GGameClientMessages::EquipSplit(std::span<const ItemRef> entries) {
  std::string ids;
  for (const ItemRef& entry : entries) ids += Join(ids.empty() ? "" : ", ", entry->ItemId);
  SendSpending(
      Join(__func__, "([", ids, "])"),
      [list = std::vector<ItemRef>(entries.begin(), entries.end())] { SplitEntries(list); },
      __func__);
}

}  // namespace drossmere
