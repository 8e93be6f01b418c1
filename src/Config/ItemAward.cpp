/*
 * Shows one award in a cell: an item with its icon, frame and amount, or a troop with its own
 * icon. The grid helpers add this component to each cell and pass it one award. The setters write
 * through the widgets that OnStart finds, so it has to run first. Each amount is cached, and
 * UpdateNumber redraws it whenever the amount or a display switch changes.
 */
#include "Config/ItemAward.h"

#include "Config/Looks.h"
#include "Config/Rows.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/tables/Items.h"
#include "host/tables/Units.h"

namespace drossmere {

namespace {

// Any other kind in a three-part award is looked up as a troop.
constexpr int kItemAward = 1;

}  // namespace

void ItemAward::SetAwardItemsByInt3(Grid grid, Object cellTemplate, std::span<const Int3> awards) {
  FillGrid(grid, cellTemplate, awards, [](Object cell, Int3 award) {
    LuaManager::AddComponent<ItemAward>(cell)->SetByInt3(award);
  });
}

void ItemAward::SetAwardItemsByInt2(Grid grid, Object cellTemplate, std::span<const Int2> awards) {
  FillGrid(grid, cellTemplate, awards, [](Object cell, Int2 award) {
    LuaManager::AddComponent<ItemAward>(cell)->SetByInt2(award);
  });
}

void ItemAward::OnStart() {
  m_BG = Root().FindOptional<Sprite>("item_base");
  m_Icon = Find<Sprite>("Icon");
  m_IconCorp = Root().FindOptional<Sprite>("IconCorp");
  m_Number = Find<Label>("Number");
}

void ItemAward::SetByInt3(Int3 award) {
  const auto [kind, id, amount] = award;
  if (kind != kItemAward) {
    const CorpsRow* corps = TableManager::TableCorps().GetElement(id);
    // Returning before any widget is touched leaves the cell as it was when the id has no row.
    if (!corps) return;
    SetBg(ITEMTYPE::Virtual);
    SetCorp(corps->Image, amount);
    return;
  }
  const ItemRow* item = TableManager::TableItem().GetElement(id);
  if (!item) return;
  SetItem(item->Image, amount);
  if (TABLE::IsEquip(item->Type)) {
    ShowItemLook(Root(), m_BG, item->Quality);
  } else {
    SetBg(item->Type);
  }
}

void ItemAward::SetByInt2(Int2 award) {
  const ItemRow* item = TableManager::TableItem().GetElement(award.field1);
  if (!item) return;
  SetItem(item->Image, award.field2);
  ShowItemLook(Root(), m_BG, item->Quality,
               TABLE::IsEquip(item->Type) ? ItemFrame::Quality : ItemFrame::Plain);
  // This has to follow SetItem, which clears the debris mark.
  ShowDebrisMark(TABLE::IsEquipDebris(item->Type));
}

void ItemAward::SetByItemID(int itemId, int amount) {
  // Checked before the id is stored, so an unknown item can't leave an id that doesn't match the
  // amount shown.
  if (!TableManager::TableItem().GetElement(itemId)) return;
  // Stored before SetByInt2, whose redraw already needs it for the shortage colour. The other
  // setters don't store an id.
  m_ItemId = itemId;
  SetByInt2({itemId, amount});
}

void ItemAward::SetCorp(std::string_view icon, int amount) {
  ShowDebrisMark(false);
  m_Icon.SetActive(false);
  m_IconCorp.SetActive(true);
  m_IconCorp.SetSpriteName(icon);
  m_CacheNumber = amount;
  UpdateNumber();
}

void ItemAward::SetItem(std::string_view icon, int amount) {
  ShowDebrisMark(false);
  m_Icon.SetActive(true);
  m_Icon.SetSpriteName(icon);
  m_IconCorp.SetActive(false);
  m_CacheNumber = amount;
  UpdateNumber();
}

void ItemAward::SetBg(ITEMTYPE type) {
  m_BG.SetSpriteName(TABLE::IsEquip(type) ? kQualityFrame : kPlainFrame);
  // Resets a tint left by an earlier quality colour. Virtual and the types after it keep the
  // current colour.
  if (type < ITEMTYPE::Virtual) m_BG.SetColor(kWhite);
}

void ItemAward::ShowDebrisMark(bool shown) {
  // The old mark goes first even when a new one follows, so refilling a cell never stacks marks.
  m_DebrisMark.DestroyImmediate();
  if (!shown) return;
  m_DebrisMark = AddRow(Root(), m_Icon, "DebrisMark").GetComponent<Sprite>();
  m_DebrisMark.SetSpriteName("puzzlepiece");
  m_DebrisMark.SetDepth(20);
  m_DebrisMark.SetLocalScale({20, 20, 1});
  m_DebrisMark.SetLocalPosition({15, -15, -1});
}

// Redraws at once, so it works both before and after the amount is set.
void ItemAward::EnableColor() {
  m_EnableColor = true;
  UpdateNumber();
}

void ItemAward::DisableColor() {
  m_EnableColor = false;
  UpdateNumber();
}

void ItemAward::EnableX() {
  m_EnableX = true;
  UpdateNumber();
}

void ItemAward::DisableX() {
  m_EnableX = false;
  UpdateNumber();
}

void ItemAward::UpdateNumber() {
  // Until an amount is set, or when it is invalid, the label stays blank.
  if (!m_CacheNumber || TABLE::IsInvalidInt32(*m_CacheNumber)) {
    m_Number.SetLabelText("");
    return;
  }
  // Without a stored item id there is nothing to compare the amount with, so the number is never
  // red.
  const bool isShort =
      m_EnableColor && m_ItemId && !Util::CheckItemNotNotify(*m_ItemId, *m_CacheNumber);
  // The colour tag comes first so that it covers the x as well.
  m_Number.SetLabelText(
      Join(isShort ? "[ff0000]" : "", m_EnableX ? "x" : "", Util::GetMoneyString(*m_CacheNumber)));
}

}  // namespace drossmere
