/*
 * Draws one cell, which is either empty or holds an item, and opens the matching tips window on a
 * click. The item reference is the state that the rest follows: it decides whether a click does
 * anything and whether a glow has to be cleared. Init and InitItem both fill the cell through
 * ShowPicture, and both fall back to ShowEmpty when there is no item or no table row for it.
 */
#include "UI/Hero/PackItem.h"

#include "Config/Looks.h"
#include "Config/Screens.h"
#include "UI/Hero/GearRules.h"
#include "UI/Tips/ItemTips.h"
#include "host/Common.h"
#include "host/TABLE.h"
#include "host/Util.h"

namespace drossmere {

namespace {

std::string_view SlotPicture(EQUIPPART part) {
  switch (part) {
    case EQUIPPART::Weapon:
      return "empty_weapon";
    case EQUIPPART::Hat:
      return "empty_helm";
    case EQUIPPART::Jacket:
      return "empty_cloth";
    case EQUIPPART::Trousers:  // The trousers' slot shows the gloves' picture.
      return "empty_gloves";
    case EQUIPPART::Shoe:
      return "empty_boots";
    case EQUIPPART::Accessories:
      return "empty_ring";
  }
  return "";
}

bool IsStone(const ItemInfo& info) { return info.TableId == ITEM_ID::ITEM_STRENGTHEN; }

}  // namespace

void PackItem::OnStart() {
  m_Item = Find("Item");
  // The slot picture and the free mark are optional, because a cell has only the one that suits
  // its place.
  m_Slot = Root().FindOptional<Sprite>("Slot");
  m_Free = Root().FindOptional("Free");
  m_Icon = m_Item.FindChild<Sprite>("Icon");
  m_Frame = m_Item.FindChild<Sprite>("Bg");
  m_Debris = m_Item.FindChild("Debris");
  m_Number = m_Item.FindChild<Label>("Number");
  m_Hint = Find("Hint");
  BindClick(Root(), &PackItem::OnClickSelf);
  // Has to come last, since it uses the parts found above.
  ShowEmpty();
}

void PackItem::SetEquipImageBg(EQUIPPART part) {
  m_Slot.SetSpriteName(SlotPicture(part));
  m_Slot.SizeToPicture();
}

// An item without a table row is named like an empty cell, and stones share one fixed name, so
// neither reaches ItemSortName.
std::string PackItem::GetItemName(const ItemInfo* info) {
  const ItemRow* const row = info ? info->Data() : nullptr;
  if (!row) return std::string(kEmptyCellName);
  if (IsStone(*info)) return std::string(kStoneCellName);
  return ItemSortName(*row);
}

void PackItem::ShowEmpty() {
  // Only a piece shown since the cell was last emptied can have left a glow.
  if (m_ItemInfo) Util::ClearItemAnimation(m_Item);
  // Cleared only after the test above, which needs the old value. From here on OnClickSelf ignores
  // clicks.
  m_ItemInfo = nullptr;
  m_Item.SetActive(false);
  m_Hint.SetActive(false);
  Root().GetComponent<Button>().SetButtonEnable(false);
  // Only bag cells are renamed, since their names set the order; a worn cell keeps its own.
  if (m_Type == Place::Bag) Root().SetName(kEmptyCellName);
  m_Slot.SetActive(true);
  m_Free.SetActive(true);
}

void PackItem::ShowPicture(const ItemRow& row) {
  m_Item.SetActive(true);
  Root().GetComponent<Button>().SetButtonEnable(true);
  m_Slot.SetActive(false);
  m_Free.SetActive(false);
  m_Icon.SetSpriteName(row.Image);
}

void PackItem::Init(const ItemRef& info, const PlayerHeroInfo* hero) {
  const ItemRow* const row = info ? info->Data() : nullptr;
  if (!row) {
    // A cell that is empty already stays as it is.
    if (m_ItemInfo) ShowEmpty();
    return;
  }
  m_ItemInfo = info;
  if (m_Type == Place::Bag) Root().SetName(GetItemName(info.get()));
  ShowPicture(*row);
  // Debris gets the hint whatever the hero wears; other items must beat the hero's gear.
  m_Hint.SetActive(DataItem::IsAllDebris(info->TableId) ||
                   DataItem::IsHigherQualityEquip(*info, hero));

  const bool isDebris = TABLE::IsEquipDebris(row->Type);
  const bool isStone = IsStone(*info);
  // Debris and stones never glow, even if their entry is marked as being at the highest level.
  const bool glows = !isDebris && !isStone && info->IsMaxLevel;
  ShowItemLook(m_Item, m_Frame, row->Quality, isStone ? ItemFrame::Plain : ItemFrame::Quality,
               glows ? std::optional(info->color) : std::nullopt);
  m_Debris.SetActive(isDebris);
  m_Number.SetActive(isDebris || isStone);
  // The text is set even while the label is hidden, so no number of an earlier item stays behind.
  m_Number.SetLabelText(info->Number);
}

void PackItem::InitItem(const ItemRef& info) {
  const ItemRow* const row = info ? info->Data() : nullptr;
  // Unlike Init, this empties the cell again even if it is empty already.
  if (!row) return ShowEmpty();
  m_ItemInfo = info;
  if (m_Type == Place::Bag) Root().SetName(GetItemName(info.get()));
  ShowPicture(*row);
  m_Frame.SetColor(QualityColor(row->Quality));
  m_Hint.SetActive(false);
  m_Debris.SetActive(false);
  m_Number.SetActive(true);
  m_Number.SetLabelText(info->Number);
}

void PackItem::OnClickSelf() {
  if (!m_ItemInfo) return;
  Find<Checkbox>("Check").SetChecked(true);
  // Stones have a tips window of their own; the other one also needs the cell's place.
  if (IsStone(*m_ItemInfo)) return Open<ItemTips>().Init(m_ItemInfo);
  Open<EquipTips>().Init(m_ItemInfo, m_Type);
}

}  // namespace drossmere
