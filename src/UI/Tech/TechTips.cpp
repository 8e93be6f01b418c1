/*
 * Asks the player to confirm a research and sends it. Initialize keeps the tech, its current row
 * and the building; Yes checks the needs against that row, and OnCallBack sends the message and
 * closes both this window and the tech list.
 */
#include "UI/Tech/TechTips.h"

#include "Config/ScreenKeys.h"
#include "UI/Tech/TechResearch.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/TechAttribute.h"

namespace drossmere {

void TechTips::OnStart() {
  BindClick("Panel/Bg/Close", &TechTips::OnClickClose);
  BindClick("Panel/No", &TechTips::OnClickClose);
  BindClick("Panel/Yes", &TechTips::OnClickOK);
}

void TechTips::Initialize(int tableId, const TechLevelRow& data, int /*level*/,
                          const BuildingRef& buildInfo) {
  if (!buildInfo) return;
  m_TableId = tableId;
  m_Data = &data;
  m_BuildInfo = buildInfo;

  const TechLevelRow* above = TechAttribute::GetNextTechData(tableId);
  // At the last level there is no next row, so the current one is shown again. Text and level come
  // from this row, while time and needs stay with `data`, which pays for the step.
  const TechLevelRow& next = above ? *above : data;
  Find<Sprite>("Panel/Image/Icon").SetSpriteName(data.Image);
  Find<Label>("Panel/Bg/TitleText").SetLabelText(data.Name);
  Find<Label>("Panel/Image/Text").SetLabelText(next.Text);
  Find<Label>("Panel/Image/Lv").SetLabel(next.index % kTechIdStep);
  Find<Label>("Panel/time/Label")
      .SetLabelText(Util::GetCharCountDown(TechSeconds(data, *buildInfo)));
}

// OnCallBack runs at once when the check passes; it is also handed to the check as its callback.
// m_Data is set together with m_BuildInfo, so a set m_Data means that OnCallBack has a building.
void TechTips::OnClickOK() {
  if (m_Data && CheckResearchNeeds(TechNeeds(*m_Data), Callback(&TechTips::OnCallBack))) {
    OnCallBack();
  }
}

void TechTips::OnCallBack() {
  GGameClientMessages::MakeTech(m_BuildInfo->BuildId, m_TableId);
  OnClickClose();
  GameUI::closeUI(UI_TECH);
}

}  // namespace drossmere
