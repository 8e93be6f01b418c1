/*
 * Shows the legion's funds and the techs of one of two branches, in a list whose rows are reused.
 * ShowTab and both checkbox handlers end in BuildBranch, which fills m_Pool from the front and
 * leaves surplus rows hidden. UpdateTechItem later redraws one row by its tech index, and
 * ClientUpdateLegionMoney changes the funds in DataLegion before showing them.
 */
#include "UI/Legion/Tech/LegionTech.h"

#include "Config/Globals.h"
#include "Config/Rows.h"
#include "UI/Legion/Tech/LegionTechItem.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace {

/// The legion level from which the attack branch opens.
constexpr int kAttackBranchLevel = 10;
constexpr PromptType kLegionLevelTooLow{100017};

constexpr const char* kLeft = "Panel/Tech/Tabs/Left";
constexpr const char* kRight = "Panel/Tech/Tabs/Right";

}  // namespace

void LegionTech::OnStart() {
  m_Pool.clear();
  const auto left = Find<Checkbox>(kLeft);
  const auto right = Find<Checkbox>(kRight);
  left.OnChange(Callback(&LegionTech::OnClickLeft));
  right.OnChange(Callback(&LegionTech::OnClickRight));
  right.SetLuaConditions(Callback(&LegionTech::MayChooseAttack));
}

void LegionTech::OnHide() { m_Pool.clear(); }

void LegionTech::ShowTab() {
  UpdateHaveMoney();
  const DataLegion& legion = DataLegion::Instance();
  BuildBranch(Find<Checkbox>(kLeft).IsChecked() ? legion.GetNotAttackTech()
                                                : legion.GetAttackTech());
}

bool LegionTech::MayChooseAttack(bool on) {
  // Unticking passes at any level. Ticking needs level 10, so a legion of level 9 gets the prompt
  // and a refusal.
  if (!on || DataLegion::Instance().Level >= kAttackBranchLevel) return true;
  ShowPrompt(kLegionLevelTooLow, kAttackBranchLevel);
  return false;
}

void LegionTech::OnClickLeft(bool on) {
  if (on) BuildBranch(DataLegion::Instance().GetNotAttackTech());
}

void LegionTech::OnClickRight(bool on) {
  if (on) BuildBranch(DataLegion::Instance().GetAttackTech());
}

void LegionTech::BuildBranch(const std::vector<const LegionTechRow*>& techs) {
  // Hiding every row first takes care of a shorter branch: after one of 8 techs, a branch of 5
  // leaves rows 5 to 7 hidden.
  for (const PoolRow& row : m_Pool) row.object.SetActive(false);
  Find<ScrollPanel>("Panel/Tech/Scroll").ResetPosition();
  const auto grid = Find<Grid>("Panel/Tech/Scroll/Grid");
  const Object rowTemplate = Find("Panel/Tech/Item");
  for (std::size_t n = 0; n < techs.size(); ++n) {
    // The pool grows by one row when n reaches its end, so m_Pool[n] exists below. The reference
    // there is taken after the push_back, which may move the elements.
    if (n == m_Pool.size()) {
      const Object object = AddRow(grid, rowTemplate);
      m_Pool.push_back({object, LuaManager::AddComponent<LegionTechItem>(object), 0});
    }
    PoolRow& row = m_Pool[n];
    const LegionTechRow& tech = *techs[n];
    row.techIndex = tech.index;
    row.object.SetActive(true);
    row.item->Clear();
    if (const LegionTechRef record = DataLegion::Instance().GetLegionTechData(tech.index)) {
      row.item->Init(*record);
    } else {
      // A tech without a research record is drawn at level 0 and as over, so its cost shows and a
      // tap opens its info.
      row.item->Init(tech, 0, true);
    }
  }
  grid.Reposition();
}

void LegionTech::UpdateTechItem(int techIndex) {
  const LegionTechRef record = DataLegion::Instance().GetLegionTechData(techIndex);
  if (!record) return;
  for (const PoolRow& row : m_Pool) {
    // Hidden rows keep the techIndex of an earlier branch, so the index alone could match a row
    // that is out of use.
    if (row.techIndex == techIndex && row.object.GetActive()) row.item->Init(*record);
  }
  Find<Grid>("Panel/Tech/Scroll/Grid").Reposition();
}

void LegionTech::ClientUpdateLegionMoney(std::int64_t spent) {
  DataLegion::Instance().LegionMoney() -= spent;
  UpdateHaveMoney();
}

void LegionTech::UpdateHaveMoney() {
  Find<Label>("Panel/Tech/Money").SetLabel(DataLegion::Instance().LegionMoney());
}

}  // namespace drossmere
