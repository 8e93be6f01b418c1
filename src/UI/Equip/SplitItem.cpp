/*
 * Fills a cell of the split tab and keeps the count of debris left in it; SetDebrisNum changes
 * that count without redrawing the item, so Init must have shown the debris first.
 */
#include "UI/Equip/SplitItem.h"

#include "UI/Hero/GearRules.h"
#include "host/TABLE.h"

namespace drossmere {

bool SplitItem::IsDebris() const {
  const ItemRow* const row = m_ItemInfo ? m_ItemInfo->Data() : nullptr;
  return row && TABLE::IsEquipDebris(row->Type);
}

void SplitItem::Init(const ItemRef& info, Kind kind) {
  m_Type = kind;
  const ItemRow* const row = info ? info->Data() : nullptr;
  if (!row) return ShowEmpty();
  const bool isDebris = TABLE::IsEquipDebris(row->Type);
  const std::string name =
      kind == Kind::Material ? std::string(kStoneCellName) : ItemSortName(*row);
  // A debris entry shows no amount: it is one unit, though info->Number may say 5.
  ShowItem(info, name, kind == Kind::Material || (isDebris && kind == Kind::Bag));
  m_Item.FindChild("Debris").SetActive(isDebris);
  m_DebrisNum = isDebris ? info->Number : 0;
}

void SplitItem::SetDebrisNum(int count) {
  if (count <= 0) return ShowEmpty();
  m_DebrisNum = count;
  m_Number.SetLabelText(count);
}

}  // namespace drossmere
