/*
 * Draws one stack of the bag, or the look of a free cell. Init keeps the stack, and a click hands
 * that same stack to the tips window.
 */
#include "UI/ItemBag/SingleItem.h"

#include <utility>

#include "Config/Screens.h"
#include "UI/Tips/ItemTips.h"

namespace drossmere {

void SingleItem::OnStart() {
  m_Name = Find<Label>("Name");
  m_Icon = Find<Sprite>("Icon");
  m_Bg = Find<Sprite>("Bg");
  m_Num = Find("Num");
  m_Free = Root().FindOptional("Free");
  BindClick(Root(), &SingleItem::OnClickSelf);
}

void SingleItem::Init(ItemRef info) {
  m_ItemInfo = std::move(info);
  // Null without a stack and also when the stack yields no table row, so both cases draw the free
  // cell.
  const ItemRow* const row = m_ItemInfo ? m_ItemInfo->Data() : nullptr;
  for (const Object part : {Object(m_Name), Object(m_Icon), Object(m_Bg)}) {
    part.SetActive(row != nullptr);
  }
  // A single item shows no number; 2 is the first count drawn.
  m_Num.SetActive(row && m_ItemInfo->Number > 1);
  m_Free.SetActive(row == nullptr);
  if (!row) return;

  m_Name.SetLabelText(Util::GetItemNameWithQuality(*row));
  m_Icon.SetSpriteName(row->Image3D);
  if (m_ItemInfo->Number > 1) m_Num.FindChild<Label>("Label").SetLabel(m_ItemInfo->Number);
}

void SingleItem::OnClickSelf() {
  if (m_ItemInfo) Open<ItemTips>().Init(m_ItemInfo);
}

}  // namespace drossmere
