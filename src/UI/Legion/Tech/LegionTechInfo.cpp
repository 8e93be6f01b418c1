#include "UI/Legion/Tech/LegionTechInfo.h"

#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace {

/// A tech of this kind raises the legion's member cap.
constexpr int kMemberCap = 1;

constexpr const char* kNow = "Panel/Now/Label";
constexpr const char* kNext = "Panel/Next/Label";

/// "+" and the amount; an unset amount leaves the line as it is.
void ShowAmount(Label line, Int3 buffs) {
  if (!TABLE::IsInvalidInt32(buffs.field3)) line.SetLabelText(Join("+", buffs.field3));
}

/// The passive buff's effect in whole percent; a missing or unset buff leaves the line as it is.
void ShowPercent(Label line, int passiveBuff) {
  const PassiveBuffRow* const buff = TableManager::TablePassiveBuff().GetElement(passiveBuff);
  if (!buff || TABLE::IsInvalidInt32(buff->buffs.field3)) return;
  line.SetLabelText(Join(buff->buffs.field3 / 100, "%"));
}

}  // namespace

void LegionTechInfo::OnStart() {
  m_Row = nullptr;
  BindClick("Panel/Yes", &LegionTechInfo::OnClickYes);
  BindClick("Panel/No", &LegionTechInfo::OnClickClose);
  BindClick("Panel/Bg/Close", &LegionTechInfo::OnClickClose);
}

void LegionTechInfo::Init(const LegionTechRow& row, int level) {
  m_Row = &row;
  Find<Label>("Panel/Bg/Title").SetLabelText(row.Name);
  Find<Sprite>("Panel/Icon").SetSpriteName(row.Image);
  Find<Label>("Panel/Level").SetLabel(level);
  Find<Label>("Panel/Text").SetLabelText(row.Text);
  Find<Label>("Panel/Time/Label").SetLabelText(Util::GetCharCountDown(row.UpgradeNeedTime));
  // At the top level the present row stands for the next.
  const LegionTechRow* const next = TableManager::TableLegionTech().GetElement(row.index + 1);
  ShowEffects(row, next ? *next : row);
}

void LegionTechInfo::ShowEffects(const LegionTechRow& row, const LegionTechRow& next) {
  const auto now = Find<Label>(kNow);
  const auto later = Find<Label>(kNext);
  if (TABLE::IsInvalid(next.buffs)) {
    ShowPercent(now, row.PassiveBuff);
    ShowPercent(later, next.PassiveBuff);
  } else if (next.buffs.field1 == kMemberCap) {
    ShowAmount(now, row.buffs);
    ShowAmount(later, next.buffs);
  }
}

void LegionTechInfo::OnClickYes() {
  if (!m_Row) return;
  GGameClientMessages::OnStartLegionTech(DataLegion::Instance().GetLegionTechBaseId(m_Row->index));
  OnClickClose();
}

}  // namespace drossmere
