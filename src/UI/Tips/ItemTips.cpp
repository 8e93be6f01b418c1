/*
 * Describes an item or a commodity and, for an owned item that can be used, offers a use button.
 * Init passes through InitByData to InitByCommodity, which clears the grid and fills the labels,
 * and only then adds the button. The click either sends the use at once or, for the drink and the
 * token, asks first through ConfirmUse.
 */
#include "UI/Tips/ItemTips.h"

#include <string>

#include "Config/Globals.h"
#include "UI/Tips/TipsButton.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/ShopAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmUseDrink{10006};
constexpr PromptType kConfirmUseToken{10007};

// Of the plain Item type only the PvP token can be used. Timers cannot, and the remaining types
// all can.
bool IsUsable(const ItemRow& row) {
  if (row.Type == ITEMTYPE::Item) return row.index == ITEM_ID::PVP_TOKEN;
  return row.Type != ITEMTYPE::Timer;
}

void OnBuyCount(PromptButton button, int itemId) {
  if (button == PromptButton::Confirm) GGameClientMessages::UseItem(itemId);
}

/// Asks before a use that counts as one of the day's purchases. On a day with none left it is the
/// server that refuses.
void ConfirmUse(int itemId, PromptType prompt, const std::string& cost, Counter purchasesLeft) {
  const int cap = DataCountInfo::getMaxCount(purchasesLeft);
  // The counter holds what is left, so with a cap of 5 and 2 left this is purchase 5 - 2 + 1 = 4.
  // With none left it runs past the cap, to 6 of 5.
  const int thisPurchase = cap - DataCountInfo::getCount(purchasesLeft) + 1;
  const auto answer = [itemId](PromptButton button) { OnBuyCount(button, itemId); };
  ShowPrompt(prompt, answer, cost, thisPurchase, cap);
}

}  // namespace

void ItemTips::OnStart() {
  m_Grid = Find<Grid>("Panel/Grid");
  BindClick("Panel/Bg/Close", &ItemTips::OnClickClose);
}

void ItemTips::Init(const ItemRef& item) {
  const ItemRow* row = item ? item->Data() : nullptr;
  if (!row) return;
  // Has to come before InitBtn, because it clears the grid and would remove a button added
  // earlier.
  InitByData(*row);
  InitBtn(item, *row);
}

void ItemTips::InitByData(const ItemRow& row) {
  InitByCommodity({Util::GetItemNameWithQuality(row), row.Description, row.Image3D});
}

// The buttons go first, so a commodity shown after an owned item does not keep that item's use
// button.
void ItemTips::InitByCommodity(const Commodity& goods) {
  ClearGrid();
  Find<Label>("Panel/Bg/Titletext").SetLabelText(goods.Name);
  Find<Label>("Panel/Text").SetLabelText(goods.Description);
  Find<Sprite>("Panel/Item").SetSpriteName(goods.Image);
}

void ItemTips::ClearGrid() { m_Grid.ClearChildren(); }

void ItemTips::InitBtn(const ItemRef& item, const ItemRow& row) {
  if (!IsUsable(row)) return;
  AddTipsButton(m_Grid, Find("Panel/Button"), "Button",
                Util::GetStringManager("ItemTips_InitBtn_3"), TipsButtonColor::Green,
                Callback(&ItemTips::OnClickUse, item, row.Type));
}

// TableId tells the kind of item, while ItemId names the one to use in the message. The window
// closes without waiting for the prompt's answer, which carries its own id. For gifts, a count of
// 3 keeps the window open and a count of 1 closes it.
void ItemTips::OnClickUse(const ItemRef& item, ITEMTYPE type) {
  if (item->TableId == ITEM_ID::CP_DRINK) {
    ConfirmUse(item->ItemId, kConfirmUseDrink, ShopAttribute::GetBuyCpNeedItem(),
               Counter::StaminaPurchasesLeft);
  } else if (item->TableId == ITEM_ID::PVP_TOKEN) {
    ConfirmUse(item->ItemId, kConfirmUseToken, ShopAttribute::GetPvpCountNeedItem(),
               Counter::PvpPurchasesLeft);
  } else {
    GGameClientMessages::UseItem(item->ItemId);
  }
  // Gift packs are opened one after another, so the window stays until the last.
  if (type != ITEMTYPE::Gift || DataItem::GetItemCount(item->TableId) <= 1) OnClickClose();
}

}  // namespace drossmere
