/*
 * Shows a single prize in the cell that OnStart attaches and SetItem fills, so OnStart has to run
 * first. Corps prizes and items take separate paths through the same cell.
 */
#include "UI/Reward/TimeResult.h"

#include "UI/UI_ACTIVITY/PrizeWheel.h"
#include "host/LuaManager.h"
#include "host/SoundManager.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

/// Whitens the background.
constexpr auto kPlainBackground = static_cast<ITEMTYPE>(-1);

}  // namespace

void TimeResult::OnStart() { m_Item = LuaManager::AddComponent<ItemAward>(Find("Panel/Item")); }

void TimeResult::SetItem(int prizeId, int amount) {
  // A window that could not be built has no prize cell.
  if (!Root()) return;
  const ItemRow* item = TableManager::TableItem().GetElement(prizeId);
  // Both branches set the X state, so a reused cell keeps nothing from the other kind.
  if (IsCorpsPrize(prizeId)) {
    m_Item->SetCorp(item ? item->Image : "", amount);
    m_Item->SetBg(kPlainBackground);
    m_Item->DisableX();
  } else {
    m_Item->SetByItemID(prizeId, amount);
    // An unknown item leaves the background as it was.
    if (item) m_Item->SetBg(item->Type);
    m_Item->EnableX();
  }
  SoundManager::PlaySound("Art/Sound/smallprize");
  GameUI::OpenShield();
}

}  // namespace drossmere
