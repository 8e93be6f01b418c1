/*
 * Lays prizes on a wheel of 8 slots, asks the server for a turn and shows what was won. The two
 * layout methods set m_IsPve, which decides the request that is sent, what happens when the spin
 * ends and where leaving leads. The server's answer enters at OnBeginAnimation, which keeps the
 * prize in m_Prize for OnSpinEnd to show.
 */
#include "UI/UI_ACTIVITY/Zhuanpan.h"

#include "Config/Looks.h"
#include "Config/Screens.h"
#include "UI/Reward/TimeResult.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/ResourceManager.h"
#include "host/SoundManager.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/World.h"
#include "host/stores/DataReward.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr Vector3 kRibbonsPosition{0, 0, -100};

// Debris counts as equipment here, both for the frame and for the celebration.
bool IsEquipment(ITEMTYPE type) { return TABLE::IsEquip(type) || TABLE::IsEquipDebris(type); }

}  // namespace

void Zhuanpan::OnStart() {
  BindClick("Panel/Spin", &Zhuanpan::OnClickSpin);
  // Hidden until a battle's turn has ended; from then on a tap on it leaves the wheel.
  m_Blocker = Find("Panel/Blocker");
  m_Blocker.SetActive(false);
  BindClick(m_Blocker, &Zhuanpan::OnClickLeave);
  // Both layout methods fill this object, so they need OnStart to have run.
  m_Items = Find("Panel/Wheel/Disc/Items");
  m_Wheel.Bind(Find("Panel/Wheel/Disc"), Find("Panel/Wheel/Lamps"));
  m_Prizes.clear();
  m_IsPve = true;
}

void Zhuanpan::Update() { m_Wheel.Update(); }

void Zhuanpan::InitItemsByPve() {
  m_IsPve = true;
  Find("Panel/Cost").SetActive(false);
  Find("Panel/Spin").SetActive(true);
  m_Items.ClearChildren();
  const auto placed = PlacedPrizes(DataReward::Instance().PveReward, kPveWheelSlots.size());
  // A copy is kept because the span only views its source, and OnClickLeave clears the host's
  // list.
  m_Prizes.assign(placed.begin(), placed.end());
  for (std::size_t k = 0; k < m_Prizes.size(); ++k) {
    const auto [prizeId, amount, unused] = m_Prizes[k];
    const Object cell =
        ResourceManager::InstantiateGameObjectFromResource("Prog/Template/ActivityItem", m_Items);
    PlaceOnWheel(cell, kPveWheelSlots, k);
    cell.FindChild<Sprite>("CorpsBg").SetActive(false);
    cell.FindChild<Sprite>("IconCorp").SetActive(false);
    const auto number = cell.FindChild<Label>("Num");
    number.SetActive(true);
    number.SetLabelText(amount);
    const ItemRow* item = TableManager::TableItem().GetElement(prizeId);
    // A prize without an item row keeps its slot and its amount, so the indices still agree with
    // m_Prizes.
    if (!item) continue;
    ShowItemLook(cell, cell.FindChild<Sprite>("Bg"), item->Quality,
                 IsEquipment(item->Type) ? ItemFrame::Quality : ItemFrame::Plain);
    cell.FindChild<Sprite>("Icon").SetSpriteName(item->Image);
    cell.FindChild("Debris").SetActive(TABLE::IsEquipDebris(item->Type));
  }
}

void Zhuanpan::InitializeItems(const ActivityInfo& activity) {
  m_IsPve = false;
  m_Items.ClearChildren();
  const auto cost = Find("Panel/Cost");
  cost.SetActive(true);
  cost.FindChild<Sprite>("Icon").SetSpriteName(Util::GetResImageByTableId(activity.Param1));
  cost.FindChild<Label>("Label").SetLabel(activity.Param2);
  // OnBeginAnimation hides this button, so a new layout has to bring it back.
  Find("Panel/Spin").SetActive(true);
  const auto placed = PlacedPrizes(activity.Values, kPveWheelSlots.size());
  m_Prizes.assign(placed.begin(), placed.end());
  for (std::size_t k = 0; k < m_Prizes.size(); ++k) {
    AddPrizeCell(m_Items, m_Prizes[k].val1, kPveWheelSlots, k);
  }
}

void Zhuanpan::OnClickSpin() {
  if (m_IsPve) {
    GGameClientMessages::AskStartPveReward();
  } else {
    GGameClientMessages::AskStartActiveReward();
  }
}

void Zhuanpan::OnBeginAnimation(int prizeId, int amount) {
  const std::optional<int> slot = FindStopSlot(m_Prizes, prizeId, amount);
  // FindStopSlot has already logged the miss; the wheel does not turn and no result opens.
  if (!slot) return;
  // Set before both ways into OnSpinEnd, which reads it.
  m_Prize = {prizeId, amount};
  // With the window closed there is no disc to turn, so the turn goes straight to its end.
  if (!Root()) return OnSpinEnd();
  Find("Panel/Spin").SetActive(false);
  m_Wheel.Start(*slot, WhileOpen(&Zhuanpan::OnSpinEnd));
}

void Zhuanpan::OnSpinEnd() {
  // The finished ease leaves the stage at Easing, and OnClickLeave refuses to leave until it is
  // Idle.
  m_Wheel.Stand();
  if (!m_IsPve) {
    GGameClientMessages::EndActiveReward();
  } else if (Root()) {
    // A wheel that has closed celebrates nothing; the result window still shows the prize.
    m_Blocker.SetActive(true);
    const ItemRow* item = TableManager::TableItem().GetElement(m_Prize.tableId);
    if (item && (item->index == ITEM_ID::RARE || IsEquipment(item->Type))) {
      SoundManager::PlaySound("Art/Sound/user_lv");
      Util::CreateCaidai(Root(), kRibbonsPosition);
    }
  }
  Open<TimeResult>().SetItem(m_Prize.tableId, m_Prize.num);
}

/// The spin cannot be left, and there is no way out before it.
void Zhuanpan::OnClickLeave() {
  if (!m_Wheel.IsIdle()) return;
  if (!m_IsPve) return OnClickClose();
  World::LoadLevelAsync_lua(World::Scene::CITY);
  // Once this is cleared, InitItemsByPve lays out nothing until the host fills the list again.
  DataReward::Instance().PveReward.clear();
}

}  // namespace drossmere
