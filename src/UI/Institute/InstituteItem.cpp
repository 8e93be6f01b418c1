/*
 * Fills one row of the institute's list with a corps type's stats and next costs, and opens the
 * fitting window on a click. `Initialize` looks up the type's level and row, and the other methods
 * work from what it stored. Whether the row is an advance step decides between `CorpsAdvance` and
 * `InstituteTips`.
 */
#include "UI/Institute/InstituteItem.h"

#include <utility>

#include "Config/Screens.h"
#include "Config/Units.h"
#include "UI/Institute/CorpsAdvance.h"
#include "UI/Institute/CorpsStep.h"
#include "UI/Institute/InstituteTips.h"
#include "host/Common.h"
#include "host/stores/CorpsAttribute.h"

namespace drossmere {

void InstituteItem::Initialize(int tableId, BuildingRef buildInfo) {
  m_TableId = tableId;
  m_BuildInfo = std::move(buildInfo);
  m_Level = CorpsAttribute::GetCorpsLevel(tableId);
  m_Data = CorpsAttribute::GetCorpsData(tableId);
  // Set both ways, so a row hidden earlier shows again once its type has data.
  Root().SetActive(m_Data != nullptr);
  // The click is bound only past this point, which is why `OnClickSelf` uses `m_Data` without a
  // test.
  if (!m_Data) return;

  const auto name = Find<Label>("Name");
  name.SetLabelText(m_Data->Name);
  Find<Sprite>("Image").SetSpriteName(m_Data->Image);
  // Levels gained by advancing are left out: a total of 12 with 2 of them shows 10.
  Find<Label>("Lv").SetLabel(m_Level - TableManager::GetCorpsAdvanceLV(tableId));
  ShowAdvanceColors(name, Find<Sprite>("BG4"), tableId, *m_Data);
  ShowLevelNeeded(Root(), StepNeeds(*m_Data).playerLevel);
  ShowStats(*m_Data);
  ShowCosts(*m_Data);
  BindClick(Root(), &InstituteItem::OnClickSelf);
}

// The info numbers are this row's own: `InstituteTips` gives info1, info2 and info3 to other
// stats.
void InstituteItem::ShowStats(const CorpsRow& corps) {
  Find<Label>("info/Label").SetLabelText(corps.Attack);
  Find<Label>("info1/Label").SetLabelText(corps.Armor);
  Find<Label>("info3/Label").SetLabelText(corps.Hp);
  Find<Label>("info2/Label").SetLabelText(corps.AttackDistance);

  const auto attackType = Find<Sprite>("info/Sprite");
  const auto armorType = Find<Sprite>("info1/Sprite");
  ShowUnitTypeIcons(attackType, armorType, corps);
  attackType.SizeToPicture();
  armorType.SizeToPicture();
}

void InstituteItem::ShowCosts(const CorpsRow& corps) {
  const ResearchNeeds needs = StepNeeds(corps);
  const Int2 costs[]{{ITEM_ID::MONEY, needs.coins},
                     {ITEM_ID::RARE, needs.rare},
                     {ITEM_ID::CRYSTAL_ID, StepCrystals(corps)}};
  const auto grid = Find<Grid>("Grid");
  for (const auto [itemId, amount] : costs) {
    // A cost of 0 gets no cell, so 500 coins, 0 rare and 20 crystals make two.
    if (amount > 0) AddCostCell(grid, Find("Item"), itemId, amount);
  }
  grid.Reposition();
}

void InstituteItem::OnClickSelf() {
  if (IsAdvanceStep(*m_Data)) {
    Open<CorpsAdvance>().Init(m_TableId, m_BuildInfo);
  } else {
    // The total level is passed on, because the window subtracts the advance levels itself.
    Open<InstituteTips>().Initialize(m_TableId, *m_Data, m_Level, m_BuildInfo);
  }
}

}  // namespace drossmere
