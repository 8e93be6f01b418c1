/*
 * Shows one plane's cool-down and, for low-level players, an arrow when it is ready. Initialize
 * stores the plane and must precede UpdateShow, which reads it along with the manager's common
 * cool-down.
 */
#include "UI/FIGHTING_MAINUI/AirSupportSkill.h"

#include <utility>

#include "host/Util.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

/// Below this player level an arrow points at a plane that is ready.
constexpr int kNoArrowLevel = 10;

using CoolDown = std::optional<TimeCallBack>;

const CoolDown& Longer(const CoolDown& own, const CoolDown& common) {
  // With 5 s of its own and 8 s in common, the common one wins; a tie goes to the plane's own. If
  // one is absent the other is returned, and if both are, an empty one.
  return own && (!common || own->SurplusTime() >= common->SurplusTime()) ? own : common;
}

}  // namespace

void AirSupportSkill::OnStart() {
  m_CoolDown = Find<Sprite>("CoolDown");
  m_Arrow = Find("Arrow");
  m_Arrow.SetActive(false);
}

void AirSupportSkill::Initialize(BattleAirSupportRef info) {
  m_Info = std::move(info);
  Find<Sprite>("Image").SetSpriteName(m_Info->Data.Icon);
  Find<Label>("Level").SetLabelText(Join("Lv", m_Info->Level));
  UpdateShow();
}

void AirSupportSkill::UpdateShow() {
  const CoolDown& shown =
      Longer(m_Info->CoolDown, FightingManager::Instance().AirSupportCommonCoolDown);
  if (shown) {
    Util::SetCountDown(m_CoolDown, *shown);
  } else {
    Util::ClearCountDown(m_CoolDown);
    m_CoolDown.SetFillAmount(0);
  }
  const bool isReady = !shown || shown->IsOver();
  m_Arrow.SetActive(isReady && PlayerInfo::Instance().Level < kNoArrowLevel);
}

}  // namespace drossmere
