/*
 * Shows one stage and guards the two ways to fight it. Init keeps the stage's id and the attempts
 * used, which the buttons read later, and fills the window from the stage's row. Stage looks that
 * row up anew on each call and may give null, so its callers test it before going on. An attack
 * asks the server for a battleground, while a sweep loads its level directly; both check stamina
 * before attempts.
 */
#include "UI/PveMap/InstanceInfo.h"

#include <vector>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/ItemAward.h"
#include "Config/Looks.h"
#include "Config/Screens.h"
#include "UI/Battles/Drops.h"
#include "UI/PveMap/PveMap.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/World.h"
#include "host/stores/ActivityAttribute.h"
#include "host/stores/DataPassiveBuff.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

constexpr PromptType kNeedSweepPrivilege{150001};
constexpr int kRewardsThatFit = 4;

bool MaySweep() { return DataPassiveBuff::IsHavePassiveBuffByType(PASSIVEBUFF_TYPE::FAST_FIGHT); }

bool HasStaminaFor(const InstanceRow& stage) { return PlayerInfo::Instance().Cp() >= stage.NeedCP; }

/// What every win gives, then the drops that are worth naming.
std::vector<Int2> StageRewards(const InstanceRow& stage) {
  const SortedDrops drops = SortDrops(DataPveMap::GetInstanceDropOut(stage.index));
  // This is a copy, so the inserts below leave the table's row alone. The order here is the order
  // handed to the grid: experience, currencies, equipment.
  std::vector<Int2> rewards = stage.Exp;
  rewards.insert(rewards.end(), drops.currencies.begin(), drops.currencies.end());
  rewards.insert(rewards.end(), drops.equipment.begin(), drops.equipment.end());
  return rewards;
}

}  // namespace

void InstanceInfo::OnStart() {
  BindClick("Panel/Grid/0_FastFighting", &InstanceInfo::OnClickSweep);
  BindClick("Panel/Grid/1_Btn", &InstanceInfo::OnClickAttack);
}

void InstanceInfo::Init(int count, int stageId) {
  // The id is stored before the lookup, so if it has no row, the buttons find no stage either and
  // do nothing.
  m_InstanceId = stageId;
  const InstanceRow* stage = Stage();
  if (!stage) return;

  ShowSweepButton();
  const bool isLimited = !TABLE::IsInvalidInt32(stage->MaxCount);
  // A stage without a valid limit carries -1, which CheckAttempts lets through, and its attempts
  // label is emptied.
  m_CurCount = isLimited ? count : kUnlimited;
  Find<Label>("Panel/Act/Count").SetLabelText(isLimited ? OutOf(count, stage->MaxCount) : "");
  ShowRewards(*stage);
  Find<Label>("Panel/Name/Label").SetLabelText(stage->Name);
  Find<Label>("Panel/NeedCp/Label").SetLabelText(stage->NeedCP);
  ShowExpActivity();
}

void InstanceInfo::ShowSweepButton() {
  const Object sweep = Find("Panel/Grid/0_FastFighting");
  // One star is enough to show the button. Without the privilege it is merely grey, and
  // OnClickSweep answers a tap with a prompt.
  sweep.SetActive(DataPveMap::GetInstanceStar(m_InstanceId) >= 1);
  sweep.FindChild("Bg").SetColor(MaySweep() ? kButtonBlue : kButtonGrey);
  // The sweep button may just have appeared or gone, so the row of buttons is laid out again.
  Find<Grid>("Panel/Grid").Reposition();
}

void InstanceInfo::ShowRewards(const InstanceRow& stage) {
  Find("Panel/DropOut").SetActive(true);
  const auto panel = Find<ScrollPanel>("Panel/DropOut/Item");
  const auto grid = panel.FindChild<Grid>("Grid");
  panel.ResetPosition();
  ItemAward::SetAwardItemsByInt2(grid, Find("Panel/DropOut/CopyItem"), StageRewards(stage));
  Util::ClosePanelSlide(kRewardsThatFit, grid, panel);
}

void InstanceInfo::ShowExpActivity() {
  const ActivityInfo* activity = ActivityAttribute::GetInfo(ACTIVETYPE::ACTIVE_EXP);
  // Setting the state both ways removes the panel when a later Init finds the activity over.
  Find("Panel/Discount").SetActive(activity != nullptr);
  if (activity) Find<Label>("Panel/Discount/Label").SetLabel(activity->Param1);
}

const InstanceRow* InstanceInfo::Stage() const {
  return m_InstanceId == 0 ? nullptr : TableManager::TableInstance().GetElement(m_InstanceId);
}

bool InstanceInfo::CheckAttempts(const InstanceRow& stage) const {
  // An unlimited stage passes on the first test, before its invalid MaxCount is compared. With a
  // limit of 5, 4 used attempts pass and 5 bring the prompt.
  if (m_CurCount <= 0 || m_CurCount < stage.MaxCount) return true;
  ShowPrompt(PromptType::INSTANCE_COUNT_LIMIT);
  return false;
}

void InstanceInfo::OnClickAttack() {
  const InstanceRow* stage = Stage();
  if (!stage) return;
  // Stamina is offered even where no attempt is left to spend it on.
  if (!HasStaminaFor(*stage)) return Get<PveMap>().OnClickBuyCP();
  if (!CheckAttempts(*stage)) return;
  GGameClientMessages::AskBattleground(m_InstanceId);
}

void InstanceInfo::OnClickSweep() {
  const InstanceRow* stage = Stage();
  if (!stage) return;
  // The order decides which prompt appears: a player without privilege and stamina hears of the
  // privilege alone.
  if (!MaySweep()) return ShowPrompt(kNeedSweepPrivilege);
  // Unlike an attack, a sweep only reports the shortage and does not lead on to OnClickBuyCP.
  if (!HasStaminaFor(*stage)) return ShowPrompt(PromptType::CP_NOT_ENOUGH);
  if (!CheckAttempts(*stage)) return;
  World::LoadLevelAsync_lua(World::Sweep{m_InstanceId});
}

}  // namespace drossmere
