/*
 * Lists the legion war shop's goods with the honour tokens held, and opens the equipment tips for
 * a tapped one. Rows are built once at the start, each bound to its table entry. ChangeItemInfo is
 * given the token label and every price label that is filled in.
 */
#include "UI/Legion/War/LegionWarShop.h"

#include "Config/Looks.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Tips/EquipTips.h"
#include "host/ChangeItemInfo.h"
#include "host/Common.h"
#include "host/tables/Items.h"

namespace drossmere {

void LegionWarShop::OnStart() {
  BindClick("Panel/Bg/Close", &LegionWarShop::OnClickClose);
  ChangeItemInfo::Add(ITEM_ID::LEGION_TOKEN, Find<Label>("Panel/Tokens/Label"));

  const auto grid = Find<Grid>("Panel/List/Grid");
  FillGrid(grid, Find("Panel/Item"), TableManager::TableLegionWShop().Datas(),
           [this](Object row, const LegionWShopRow& goods) { InitItem(row, goods); });
}

void LegionWarShop::InitItem(Object row, const LegionWShopRow& goods) {
  const ItemRow* const item = TableManager::TableItem().GetElement(goods.itemTableId);
  // Goods whose item is not in the item table are bound to null, which OnClickItem ignores, and
  // their row keeps the template's look. Otherwise the click holds a pointer to the table entry,
  // which must outlive the row.
  BindClick(row.FindChild("Icon"), &LegionWarShop::OnClickItem, item ? &goods : nullptr);
  if (!item) return;

  row.FindChild<Label>("Name").SetLabelText(Util::GetItemNameWithQuality(*item));
  row.FindChild<Sprite>("Icon").SetSpriteName(item->Image);
  row.FindChild<Sprite>("Bg").SetColor(QualityColor(item->Quality));
  const auto [currency, amount] = goods.needMoney;
  row.FindChild<Sprite>("Price/Currency").SetSpriteName(TableManager::GetItemImageString(currency));
  // The price turns red by the honour tokens held, whatever its currency.
  ChangeItemInfo::Add(ITEM_ID::LEGION_TOKEN, row.FindChild<Label>("Price/Label"),
                      VALUE_TYPE::ITEM_COLOR, amount);
}

void LegionWarShop::OnClickItem(const LegionWShopRow* goods) {
  if (!goods) return;
  // Only the goods travel with the click, so the item is looked up again by its id.
  const ItemRow* const item = TableManager::TableItem().GetElement(goods->itemTableId);
  if (!item) return;
  Open<EquipTips>().InitByLegionShop(*item, *goods, EquipTips::BuyType::LegionWarShop);
}

}  // namespace drossmere
