#include "UI/Equip/GearCell.h"

#include "Config/Looks.h"
#include "UI/Hero/GearRules.h"
#include "host/Common.h"
#include "host/Util.h"

namespace drossmere {

namespace {

constexpr std::string_view kQualityBackground = "icon_base03";
constexpr std::string_view kPlainBackground = "icon_base";
constexpr Vector3 kGlowPosition{0, 0, -1};
constexpr Vector3 kGlowSize{96, 96, 1};

}  // namespace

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
  const auto background = m_Item.FindChild<Sprite>("Bg");
  const bool isStone = info->TableId == ITEM_ID::ITEM_STRENGTHEN;
  background.SetSpriteName(isStone ? kPlainBackground : kQualityBackground);
  background.SetColor(QualityColor(row->Quality));
  m_Number.SetActive(showAmount);
  m_Number.SetLabelText(info->Number);
  if (info->IsMaxLevel) Util::SetItemAnimation(m_Item, kGlowPosition, kGlowSize, info->color);
}

}  // namespace drossmere
