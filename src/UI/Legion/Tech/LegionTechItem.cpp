/*
 * Draws one tech's row from a table row or from a research record, the record form going through
 * the other Init before it starts the countdowns, and opens the info window with the row and level
 * stored last.
 */
#include "UI/Legion/Tech/LegionTechItem.h"

#include "Config/Screens.h"
#include "UI/Legion/Tech/LegionTechInfo.h"
#include "host/TABLE.h"
#include "host/Util.h"

namespace drossmere {

void LegionTechItem::OnStart() { BindClick(Root(), &LegionTechItem::OnClick); }

void LegionTechItem::Clear() {
  Find("Cost").SetActive(true);
  Find("Time").SetActive(false);
}

void LegionTechItem::Init(const LegionTechRow& row, int level, bool isOver) {
  // Kept as a pointer for OnClick, so the table row must outlive its use here.
  m_Row = &row;
  m_Level = level;
  m_IsOver = isOver;
  Find<Label>("Name").SetLabelText(row.Name);
  Find<Sprite>("Icon").SetSpriteName(row.Image);
  Find<Label>("Level").SetLabel(level);
  Find("Cost").SetActive(isOver);
  Find("Time").SetActive(!isOver);
  if (!TABLE::IsInvalidInt32(row.UpgradeNeedMoney)) {
    Find<Label>("Cost/Label").SetLabelText(row.UpgradeNeedMoney);
  }
  Root().SetName(Join("Tech_", row.index));
}

void LegionTechItem::Init(const LegionTechResearchInfo& record) {
  if (!record.Data) return;
  // Switches the time part on or off by IsOver and stores the row and level; the lines below add
  // just the countdowns.
  Init(*record.Data, record.Level, record.IsOver);
  Util::SetCountDown(Find<Label>("Time/Label"), record.TechTimeCallBack, COUNT_DOWN_TYPE::NORMAL,
                     "");
  Util::SetCountDown(Find<Slider>("Time/Bar"), record.TechTimeCallBack);
}

void LegionTechItem::OnClick() {
  // A tap does nothing while a research runs, or before the first Init, when m_Row is still null.
  if (!m_IsOver || !m_Row) return;
  Open<LegionTechInfo>().Init(*m_Row, m_Level);
}

}  // namespace drossmere
