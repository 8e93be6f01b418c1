/*
 * Draws one item cell for the equipment window's grids. OnStart looks up the widgets and leaves
 * the cell empty, so it must run before either drawing method. ShowItem goes through ShowEmpty
 * each time, and m_ItemInfo is null whenever the cell shows nothing.
 */
#include "UI/Equip/GearCell.h"

#include "Config/Looks.h"
#include "UI/Hero/GearRules.h"
#include "host/Common.h"
#include "host/Util.h"

namespace drossmere {

void GearCell::OnStart() {
  m_Item = Find("Item");
  m_Number = m_Item.FindChild<Label>("Number");
  m_Free = Root().FindOptional("Free");
  ShowEmpty();
}

void GearCell::ShowEmpty() {
  m_ItemInfo = nullptr;
  if (!m_KeepsName) Root().SetName(kEmptyCellName);
  m_Item.SetActive(false);
  m_Free.SetActive(true);
  Root().FindOptional<Checkbox>("Check").SetChecked(false);
  Util::ClearItemAnimation(m_Item);
}

void GearCell::ShowItem(const ItemRef& info, const std::string& name, bool showAmount) {
  const ItemRow* const row = info ? info->Data() : nullptr;
  ShowEmpty();
  if (!row) return;
  m_ItemInfo = info;
  if (!m_KeepsName) Root().SetName(name);
  m_Item.SetActive(true);
  m_Free.SetActive(false);
  m_Item.FindChild<Sprite>("Icon").SetSpriteName(row->Image);
  // The strengthen item gets the plain frame instead of its quality's; a piece below its top level
  // passes no colour of its own.
  ShowItemLook(m_Item, m_Item.FindChild<Sprite>("Bg"), row->Quality,
               info->TableId == ITEM_ID::ITEM_STRENGTHEN ? ItemFrame::Plain : ItemFrame::Quality,
               info->IsMaxLevel ? std::optional(info->color) : std::nullopt);
  m_Number.SetActive(showAmount);
  m_Number.SetLabelText(info->Number);
}

}  // namespace drossmere
