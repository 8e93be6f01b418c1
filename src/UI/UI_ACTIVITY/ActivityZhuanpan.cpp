#include "UI/UI_ACTIVITY/ActivityZhuanpan.h"

#include "Config/Screens.h"
#include "UI/Factory/CorpsInfo.h"
#include "UI/Reward/TimeResult.h"
#include "UI/Reward/TimeResultTen.h"
#include "UI/Tips/EquipTips.h"
#include "UI/Tips/ItemTips.h"
#include "host/GGameClientMessages.h"
#include "host/QFGame.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/logger.h"
#include "host/tables/Items.h"

namespace drossmere {

void ActivityZhuanpan::OnStart() {
  BindClick("Panel/Bg/Close", &ActivityZhuanpan::OnClickExit);
  BindClick("Panel/One", &ActivityZhuanpan::OnClickOne);
  BindClick("Panel/Ten", &ActivityZhuanpan::OnClickTen);
  m_Items = Find("Panel/Wheel/Disc/Items");
  m_Blocker = Find("Panel/Blocker");
  m_Blocker.SetActive(false);
  m_Wheel.Bind(Find("Panel/Wheel/Disc"), Find("Panel/Wheel/Lamps"));
  m_Prizes.clear();
}

// A turn that the host cuts short, as a scene load does, still ends, is reported and shows its
// prize, once the windows have closed.
void ActivityZhuanpan::OnHide() {
  if (m_Wheel.IsIdle()) return;
  m_Wheel.Stand();
  QFGame::MainLooper(1, Callback(&ActivityZhuanpan::OnSpinEnd));
}

void ActivityZhuanpan::Update() { m_Wheel.Update(); }

bool ActivityZhuanpan::IsBlocked() const { return m_Blocker.GetActive(); }

void ActivityZhuanpan::InitializeItems(const ActivityInfo& activity) {
  m_Items.ClearChildren();
  Find<Sprite>("Panel/Cost/Icon").SetSpriteName(Util::GetResImageByTableId(activity.Param1));
  Find<Label>("Panel/Cost/Label").SetLabel(activity.Param2);
  const auto placed = PlacedPrizes(activity.Values, kActivityWheelSlots.size());
  m_Prizes.assign(placed.begin(), placed.end());
  for (std::size_t k = 0; k < m_Prizes.size(); ++k) {
    const int prizeId = m_Prizes[k].val1;
    const Object cell = AddPrizeCell(m_Items, prizeId, kActivityWheelSlots, k);
    BindClick(cell, &ActivityZhuanpan::OnClickPrize, prizeId);
  }
}

/// The blocker covers the close button too, so a turn always ends and is reported.
void ActivityZhuanpan::OnClickExit() {
  if (!IsBlocked()) OnClickClose();
}

void ActivityZhuanpan::OnClickOne() {
  if (!IsBlocked()) GGameClientMessages::AskStartActiveReward();
}

void ActivityZhuanpan::OnClickTen() {
  if (!IsBlocked()) GGameClientMessages::AskStartActiveRewardTen();
}

void ActivityZhuanpan::OnClickPrize(int prizeId) {
  if (IsBlocked()) return;
  if (IsCorpsPrize(prizeId)) return Open<CorpsInfo>().Init(prizeId);
  const ItemRow* item = TableManager::TableItem().GetElement(prizeId);
  if (!item) return;
  if (TABLE::IsEquip(item->Type) || TABLE::IsEquipDebris(item->Type)) {
    Open<EquipTips>().InitByData(*item);
  } else {
    Open<ItemTips>().InitByData(*item);
  }
}

// An answer that comes while a turn runs waits for it to end.
void ActivityZhuanpan::OnBeginAnimation(const std::vector<PrizeRecord>& prizes) {
  if (prizes.empty()) return logger::error("The wheel's answer holds no prize");
  const PrizeRecord& stop = prizes.back();
  const std::optional<int> slot = FindStopSlot(m_Prizes, stop.tableId, stop.num);
  if (!slot) return;
  m_Turns.push_back({prizes, *slot});
  if (m_Turns.size() == 1) BeginTurn();
}

void ActivityZhuanpan::BeginTurn() {
  // A wheel that has closed shows no turn, but the prize is still reported and shown.
  if (!Root()) return OnSpinEnd();
  m_Blocker.SetActive(true);
  m_Wheel.Start(m_Turns.front().slot, WhileOpen(&ActivityZhuanpan::OnSpinEnd));
}

void ActivityZhuanpan::OnSpinEnd() {
  m_Wheel.Stand();
  m_Blocker.SetActive(false);
  if (m_Turns.empty()) return;
  const std::vector<PrizeRecord> won = std::move(m_Turns.front().prizes);
  m_Turns.pop_front();
  GGameClientMessages::EndActiveReward();
  if (won.size() > 1) {
    Open<TimeResultTen>().SetItem(won);
  } else {
    Open<TimeResult>().SetItem(won.back().tableId, won.back().num);
  }
  if (!m_Turns.empty()) BeginTurn();
}

}  // namespace drossmere
