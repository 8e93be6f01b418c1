/*
 * Shows the contents and value of one gift pack and sends its purchase. Init must come before a
 * click on the button, which buys the gift that Init stored.
 */
#include "UI/BuildShop/RechargeGift.h"

#include "Config/Rows.h"
#include "UI/BuildShop/StorePrices.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr int kRowsThatFit = 3;

}  // namespace

void RechargeGift::OnStart() {
  BindClick("Panel/Bg/Close", &RechargeGift::OnClickClose);
  BindClick("Panel/Button", &RechargeGift::OnClickBuy);
}

void RechargeGift::Init(const RechargeGiftInfo& gift) {
  m_Gift = gift;
  const ItemRow* pack = TableManager::TableItem().GetElement(gift.tableId);
  // A pack without an item row leaves the window's texts and rows as they were.
  if (!pack) return;
  Find<Label>("Panel/Title").SetLabelText(pack->Name);
  Find<Label>("Panel/Value/Label").SetLabelText(PackValue(gift.price, gift.cost));

  const auto panel = Find<ScrollPanel>("Panel/Contents");
  const auto grid = panel.FindChild<Grid>("Grid");
  // The scroll position is reset before the rows are laid out, so the list starts at its
  // beginning.
  panel.ResetPosition();
  FillGrid(grid, Find("Panel/Row"), RechargeAttribute::GetRechargeGift(gift.tableId),
           [](Object row, Int2 entry) {
             // A row has two sprites for one picture. Only the first one's atlas is asked; if it
             // lacks the picture, the second sprite is shown instead, so exactly one is visible.
             const std::string picture = TableManager::GetItemImage3DString(entry.field1);
             const auto first = row.FindChild<Sprite>("Icon");
             const auto second = row.FindChild<Sprite>("Icon1");
             const bool isInFirst = first.AtlasHaveSpritename(picture);
             first.SetSpriteName(picture);
             first.SetActive(isInFirst);
             second.SetSpriteName(picture);
             second.SetActive(!isInFirst);
             row.FindChild<Label>("Label").SetLabel(entry.field2);
           });
  Util::ClosePanelSlide(kRowsThatFit, grid, panel);
}

void RechargeGift::OnClickBuy() {
  GGameClientMessages::OnRechargeGift(m_Gift.activityId, m_Gift.price);
  OnClickClose();
}

}  // namespace drossmere
