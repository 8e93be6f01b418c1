/*
 * Sets a corps type's present figures beside those of the next level and sends the level-up when
 * confirmed. `Initialize` stores the type, row and building that the confirm button later needs.
 * `OnClickOK` checks the research needs, and `OnCallBack` sends the step, either at once or when
 * the check calls it back.
 */
#include "UI/Institute/InstituteTips.h"

#include "Config/Units.h"
#include "UI/Institute/CorpsStep.h"
#include "host/Util.h"
#include "host/tables/Items.h"

namespace drossmere {

void InstituteTips::OnStart() {
  BindClick("Panel/Bg/Close", &InstituteTips::OnClickClose);
  BindClick("Panel/No", &InstituteTips::OnClickClose);
  BindClick("Panel/Yes", &InstituteTips::OnClickOK);
}

void InstituteTips::Initialize(int tableId, const CorpsRow& data, int level,
                               const BuildingRef& buildInfo) {
  if (!buildInfo) return;
  m_TableId = tableId;
  // The row is kept by address and read again on confirming, so it must outlive the window.
  m_Data = &data;
  m_BuildInfo = buildInfo;

  // The next level is the row with the following index. At the top there is none, and both sides
  // of each comparison show the same figures.
  const CorpsRow* above = TableManager::TableCorps().GetElement(data.index + 1);
  const CorpsRow& next = above ? *above : data;
  // A total level of 12 with 2 from advancing gives 10, so the title reads 10 and 11.
  const int shownLevel = level - TableManager::GetCorpsAdvanceLV(tableId);

  const auto name = Find<Label>("Panel/Bg/Title/TitleText");
  name.SetLabel(data.Name);
  // The title counts on even at the top level, where only the icon's level stands still.
  Find<Label>("Panel/Bg/Title/Label").SetLabel(shownLevel, shownLevel + 1);
  Find<Label>("Panel/Image/Label").SetLabelText(above ? shownLevel + 1 : shownLevel);
  Find<Sprite>("Panel/Image/Icon").SetSpriteName(next.Image);
  ShowStats(data, next);
  // The time comes from the present row, since a step's costs are kept in the row it starts from.
  Find<Label>("Panel/time/Label")
      .SetLabelText(Util::GetCharCountDown(StepSeconds(data, *buildInfo)));

  const auto background = Find<Sprite>("Panel/Image/BG");
  // `ShowAdvanceColors` only adds colours, so without this reset those of a type shown earlier
  // would remain.
  name.SetColor(kWhite);
  background.SetColor(kWhite);
  ShowAdvanceColors(name, background, tableId, data);
}

void InstituteTips::ShowStats(const CorpsRow& now, const CorpsRow& next) {
  Find<Label>("Panel/info/Label").SetLabel(now.Attack, next.Attack);
  Find<Label>("Panel/info3/Label").SetLabel(now.Armor, next.Armor);
  Find<Label>("Panel/info1/Label").SetLabel(now.Hp, next.Hp);
  Find<Label>("Panel/info2/Label")
      .SetLabel(Util::GetMoneyString(TrainingCost(now)), Util::GetMoneyString(TrainingCost(next)));

  const auto attackType = Find<Sprite>("Panel/info/Sprite");
  ShowUnitTypeIcons(attackType, Find<Sprite>("Panel/info3/Sprite"), now);
  // The icon is resized after its picture is set, because the size is taken from the picture.
  attackType.SizeToPicture();
  Find<Sprite>("Panel/info2/Sprite")
      .SetSpriteName(TableManager::GetItemImageString(now.NeedResource.field1));
}

// Crystals are not tested here: should a level-up cost any, that is the server's to settle.
void InstituteTips::OnClickOK() {
  // When the needs are met the step goes ahead at once; otherwise it is left to the callback. The
  // test of `m_Data` also covers `m_BuildInfo`, which is set along with it.
  if (m_Data && CheckResearchNeeds(StepNeeds(*m_Data), Callback(&InstituteTips::OnCallBack))) {
    OnCallBack();
  }
}

void InstituteTips::OnCallBack() { StartStep(m_BuildInfo->BuildId, m_TableId, Root()); }

}  // namespace drossmere
