/*
 * Lets the player queue and take back units of one corps type, by single clicks or by holding.
 * OnPress records what is held, Update repeats it on a timer, and the click handlers act only if
 * no repeat has happened during the press. Init must come first, because the other methods use the
 * building and the corps id that it stores.
 */
#include "UI/Factory/CopyItem.h"

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/ItemAward.h"
#include "UI/Corps/CorpsLooks.h"
#include "host/ClockManager.h"
#include "host/LuaManager.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

constexpr PromptType kBeginnerCapReached{700001};

/// Below this player level a type is held to `kBeginnerCap` units.
constexpr int kUncappedLevel = 10;
constexpr int kBeginnerCap = 18;

constexpr double kFirstRepeatSeconds = 0.2;
constexpr double kRepeatSeconds = 0.1;

}  // namespace

void CopyItem::OnStart() {
  const Object minus = Find("Number/Subtract");
  LuaUIEventListener::onPress(Root(), Callback(&CopyItem::OnPress, Press::Adding));
  LuaUIEventListener::onPress(minus, Callback(&CopyItem::OnPress, Press::Removing));
  BindClick(Root(), &CopyItem::OnClickAdd);
  BindClick(minus, &CopyItem::OnClickSubtract);
}

void CopyItem::Init(const BuildingRef& building, int corpsId) {
  m_BuildInfo = building;
  m_CorpsId = corpsId;
  const CorpsRow* base = CorpsAttribute::GetBaseData(corpsId);
  // A type without a base row needs level 0. This must be set before the IsLocked calls below,
  // which compare it with the player's level.
  m_NeedLv = base ? TABLE::ValueOr(base->UpgradePlayerLv, 0) : 0;

  if (const CorpsRow* corps = CorpsAttribute::GetCorpsData(corpsId)) {
    const auto [currency, price] = corps->NeedResource;
    Find<Label>("People/Label").SetLabelText(corps->Population);
    LuaManager::AddComponent<ItemAward>(Find("Money"))
        ->SetByItemID(currency, Reduced(PASSIVEBUFF_TYPE::CORPS_OUT_MONEY, price));
    Find<Sprite>("Icon").SetSpriteName(corps->Image);
  }
  Find("bg").SetColor(CorpsCardColor(corpsId));

  Find("TopImage").SetActive(IsLocked());
  Find<Label>("TopImage/Label").SetLabelText(Join("Lv:", m_NeedLv));
  Find("Number").SetActive(!IsLocked());
  UpdateCount();
}

void CopyItem::UpdateCount() {
  // The number is read from the building and not counted here, so call this after the queue has
  // changed.
  const int queued = m_BuildInfo->GetNumber(m_CorpsId);
  Find<Label>("Number/Count/Label").SetLabelText(queued);
  Find("Number/Count").SetActive(queued > 0);
  Find("Number/Subtract").SetActive(queued > 0);
}

bool CopyItem::IsLocked() const { return m_NeedLv > PlayerInfo::Instance().Level; }

bool CopyItem::CheckBeginnerCap() const {
  if (PlayerInfo::Instance().Level >= kUncappedLevel) return true;
  // At level 9 with 17 units another is allowed, with 18 it is refused. From level 10 on the count
  // is not looked at.
  if (CorpsAttribute::GetCorpsAndMakingCount(m_CorpsId) < kBeginnerCap) return true;
  ShowPrompt(kBeginnerCapReached);
  return false;
}

void CopyItem::OnPress(bool pressed, Press type) {
  m_Type = pressed ? type : Press::None;
  if (!pressed) return;
  // Reset on pressing and not on release, so that the click that ends a hold can still see that
  // the hold has repeated.
  m_Exec = false;
  // A press at 10.0 s repeats first after 10.2 s. Released earlier, it leaves m_Exec false and
  // counts as one click.
  m_ResponseTime = Time::time() + kFirstRepeatSeconds;
}

void CopyItem::Update() {
  if (m_Type == Press::None) return;
  // Ahead of the timer, so a hold at the cap raises its prompt on every frame.
  if (m_Type == Press::Adding && !CheckBeginnerCap()) return;
  const double now = Time::time();
  if (now <= m_ResponseTime) return;

  m_Exec = true;
  // Counted from the current frame and not from the missed moment, so a slow frame is not followed
  // by a burst of repeats.
  m_ResponseTime = now + kRepeatSeconds;
  if (m_Type == Press::Adding) {
    m_BuildInfo->MakeCorps(m_CorpsId, m_NeedLv);
  } else {
    m_BuildInfo->DeleteCorps(m_CorpsId);
  }
}

void CopyItem::OnClickAdd() {
  if (IsLocked()) {
    ShowPrompt(PromptType::NEED_PLAYER_LEVEL, m_NeedLv);
    return;
  }
  // The cap is tested before m_Exec, so a click at the cap raises the prompt even after a hold.
  if (!CheckBeginnerCap() || m_Exec) return;
  // If MakeCorps reports failure, OnCallBack is registered to add the unit through AddCorps. It
  // reads m_CorpsId when it runs, not when it is registered.
  if (!m_BuildInfo->MakeCorps(m_CorpsId, m_NeedLv)) {
    Util::SetCheckCallBack(Callback(&CopyItem::OnCallBack));
  }
}

void CopyItem::OnCallBack() { m_BuildInfo->AddCorps(m_CorpsId); }

void CopyItem::OnClickSubtract() {
  if (!m_Exec) m_BuildInfo->DeleteCorps(m_CorpsId);
}

}  // namespace drossmere
