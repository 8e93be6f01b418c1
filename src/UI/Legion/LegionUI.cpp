#include "UI/Legion/LegionUI.h"

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Legion/LegionInfo.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kLevelTooLow{110103};

}  // namespace

void LegionUI::OnStart() {
  BindClick("Panel/Bg/Close", &LegionUI::OnClickClose);
  m_InfoBtn = Find<Checkbox>("Panel/Tabs/Info");
  m_PeoplesBtn = Find<Checkbox>("Panel/Tabs/Peoples");
  m_InfoBtn.OnChange(Callback(&LegionUI::OnClickInfo));
  m_PeoplesBtn.OnChange(Callback(&LegionUI::OnClickPeoples));
  Util::ValueAddLabel(ValueAttribute::Instance().LegionMember,
                      m_PeoplesBtn.FindChild<Label>("Num/Label"));
}

void LegionUI::OnShow() { m_InfoBtn.SetChecked(true); }

bool LegionUI::CheckShopAnimation(bool /*checked*/, int level) const {
  if (PlayerInfo::Instance().Level < level) {
    ShowPrompt(kLevelTooLow, level);
    return false;
  }
  return true;
}

void LegionUI::OnClickInfo(bool checked) {
  if (checked) Get<LegionInfo>().Init();
}

void LegionUI::OnClickPeoples(bool checked) {
  if (!checked) return;
  if (DataLegion::Instance().GetTidyPeoples().empty()) return GGameClientMessages::LegionPeoples();
  Get<LegionPeoples>().Init();
}

}  // namespace drossmere
