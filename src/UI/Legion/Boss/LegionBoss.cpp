/*
 * Shows the boss that the legion faces, the donations towards it, and either the running fight or
 * the start button. The figures come from DataLegion and the looks from the boss table. OnShow
 * draws everything through Init, UpdateData and StartBoss, and the last two can also be called
 * alone to refresh their own part. Init keeps the row it drew in m_Row, which the reward click
 * reads later.
 */
#include "UI/Legion/Boss/LegionBoss.h"

#include "Config/Looks.h"
#include "Config/ScreenKeys.h"
#include "Config/Screens.h"
#include "UI/Legion/Boss/LegionBossRewardTips.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataLegion.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

/// The legion's donations are always shown against this.
constexpr int kLegionDonateGoal = 100000;

constexpr const char* kTime = "Panel/Fighting/Time";

/// Set cells of a triple, each unset one as `fallback`.
Vector3 CellOr(Int3 cell, int fallback) {
  // Each field falls back by itself: with fallback 1, a triple with only its first field set to 2
  // gives (2, 1, 1).
  return {TABLE::ValueOr(cell.field1, fallback), TABLE::ValueOr(cell.field2, fallback),
          TABLE::ValueOr(cell.field3, fallback)};
}

// BossIndex counts the beaten bosses, so with five rows in the table this turns true at 5.
bool AllBeaten() {
  return DataLegion::Instance().BossIndex >=
         static_cast<int>(TableManager::TableLegionBoss().Count());
}

/// The countdown label follows the running fight, and shows nothing without one.
void BindCountDown(Label label) {
  // Null while no fight is known; a fight that is over can still be present, which is why
  // StartBoss asks IsOver as well.
  const auto& fight = DataLegion::Instance().LegionBossCallBack;
  if (fight) {
    Util::SetCountDown(label, *fight, COUNT_DOWN_TYPE::NORMAL, "");
  } else {
    Util::ClearCountDown(label);
    label.SetLabelText("");
  }
}

}  // namespace

void LegionBoss::OnStart() {
  m_Row = nullptr;
  m_Model = {};
  m_Shadow = {};
  BindClick("Panel/Bg/Close", &LegionBoss::OnClickClose);
  BindClick("Panel/Idle/Start", &LegionBoss::OnClickStart);
  BindOpen("Panel/Donate", UI_LEGIONBOSSDONATE);
  BindOpen("Panel/Bg/Hint", UI_LEGIONBOSSINFO);
  BindClick("Panel/Boss/Reward", &LegionBoss::OnClickReward);
  BindCountDown(Find<Label>(kTime));
}

void LegionBoss::OnShow() {
  Init();
  UpdateData();
  StartBoss();
}

void LegionBoss::Init() {
  const DataLegion& legion = DataLegion::Instance();
  const auto& bosses = TableManager::TableLegionBoss();
  const int count = static_cast<int>(bosses.Count());
  // The present boss is the one after those beaten, held at the last row. With five bosses, index
  // 0 shows row 1, index 4 shows row 5, and index 5 shows row 5 again.
  const int shown = legion.BossIndex + 1 > count ? count : legion.BossIndex + 1;
  const LegionBossRow* const boss = bosses.GetElement(shown);
  // Without a row the window keeps what it showed before, and m_Row keeps its old value.
  if (!boss) return;
  m_Row = boss;

  ShowModel(*boss);
  Find<Label>("Panel/Boss/Name").SetLabelText(boss->Name);
  Find<Sprite>("Panel/Boss/Image").SetSpriteName(boss->Image);
  Find<Label>("Panel/Boss/Need").SetLabel(boss->AttackNeedSoldier);
  UpdateData();

  const Label beaten = Find<Label>("Panel/Idle/Count");
  if (AllBeaten()) {
    beaten.SetLabelText(Util::GetStringManager("LegionBoss_Over"));
    Find<Checkbox>("Panel/Idle/Start/Checkbox").SetChecked(true);
  } else {
    beaten.SetLabel(legion.BossIndex, count);
  }
}

void LegionBoss::ShowModel(const LegionBossRow& boss) {
  // Init runs at each showing, so the previous pair must go first or models would pile up under
  // the anchor.
  m_Model.Destroy();
  m_Shadow.Destroy();
  const Object anchor = Find("Panel/Boss/Model");

  m_Model = AddModel(anchor, boss.Model);
  Util::ResetCorpsModel(m_Model, boss.NewModel);
  m_Model.SetLocalScale(CellOr(boss.ModelScale, 1));
  m_Model.SetLocalPosition(CellOr(boss.ModelPos, 0));
  // An unset colour part counts as 255, so a row without any tint gives white.
  const Vector3 tint = CellOr(boss.ModelColor, 255);
  m_Model.SetColor(
      Color::Rgb(static_cast<int>(tint.x), static_cast<int>(tint.y), static_cast<int>(tint.z)));

  m_Shadow = AddModel(anchor, boss.ShadowModel);
  m_Shadow.SetName(Join("Shadow", boss.ID));
  m_Shadow.SetLocalScale(CellOr(boss.ShadowScale, 1));
  m_Shadow.SetLocalPosition(CellOr(boss.ShadowPos, 0));
}

void LegionBoss::UpdateData() {
  Find<Label>("Panel/Boss/Donated")
      .SetLabel(DataLegion::Instance().LegionBossDonate, kLegionDonateGoal);
}

void LegionBoss::StartBoss() {
  const auto& fight = DataLegion::Instance().LegionBossCallBack;
  const bool isFighting = fight && !fight->IsOver();
  // The host starts each fight on a countdown of its own.
  if (isFighting) BindCountDown(Find<Label>(kTime));
  // Exactly one of the two parts is visible. A fight that is over counts as none and brings back
  // the start button.
  Find("Panel/Fighting").SetActive(isFighting);
  Find("Panel/Idle").SetActive(!isFighting);
}

void LegionBoss::OnClickStart() {
  // Once all are beaten the window still shows the last boss, so the click has to be refused here.
  if (AllBeaten()) return;
  GGameClientMessages::OnLegionBossStart();
}

void LegionBoss::OnClickReward() {
  if (!m_Row || m_Row->DropOut.empty()) return;
  // Only the first drop is shown; its field1 is the key into the item table.
  const ItemRow* const item = TableManager::TableItem().GetElement(m_Row->DropOut.front().field1);
  if (!item) return;
  Open<LegionBossRewardTips>().InitByData(*item);
}

}  // namespace drossmere
