/*
 * Draws one tech of the list from its row at the player's current level, with the needs taken from
 * TechNeeds, and opens TechTips with the same data on a click.
 */
#include "UI/Tech/TechItem.h"

#include <utility>

#include "Config/Screens.h"
#include "UI/Tech/TechResearch.h"
#include "UI/Tech/TechTips.h"
#include "host/Common.h"
#include "host/stores/TechAttribute.h"

namespace drossmere {

void TechItem::Initialize(int tableId, BuildingRef buildInfo) {
  m_TableId = tableId;
  m_BuildInfo = std::move(buildInfo);
  m_Level = TechAttribute::GetTechLevel(tableId);
  m_Data = TechAttribute::GetTechData(tableId);
  // A row that is hidden here gets no click binding below, which lets OnClickSelf dereference
  // m_Data without a test.
  Root().SetActive(m_Data != nullptr);
  if (!m_Data) return;

  Find<Sprite>("Image").SetSpriteName(m_Data->Image);
  Find<Label>("Name").SetLabelText(m_Data->Name);
  Find<Label>("Label").SetLabel(m_Level);
  Find<Label>("Describe").SetLabelText(m_Data->Text);

  const ResearchNeeds needs = TechNeeds(*m_Data);
  ShowLevelNeeded(Root(), needs.playerLevel);
  // The name orders the list, and as text: Tech10 stands before Tech5.
  Root().SetName(Join("Tech", needs.playerLevel));

  const auto costs = Find<Grid>("Grid");
  // Old cells go first, so filling the same row twice does not double its costs.
  costs.ClearChildren();
  AddCostCell(costs, Find("Item"), ITEM_ID::MONEY, needs.coins);
  AddCostCell(costs, Find("Item"), ITEM_ID::RARE, needs.rare);
  costs.Reposition();
  BindClick(Root(), &TechItem::OnClickSelf);
}

void TechItem::OnClickSelf() {
  Open<TechTips>().Initialize(m_TableId, *m_Data, m_Level, m_BuildInfo);
}

}  // namespace drossmere
