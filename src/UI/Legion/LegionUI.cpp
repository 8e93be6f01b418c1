#include "UI/Legion/LegionUI.h"

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Legion/LegionInfo.h"
#include "UI/Legion/LegionShop.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "UI/Legion/Tech/LegionTech.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kLevelTooLow{110103};
/// The player level from which the shop tab opens.
constexpr int kShopLevel = 15;

}  // namespace

void LegionUI::OnStart() {
  BindClick("Panel/Bg/Close", &LegionUI::OnClickClose);
  m_InfoBtn = Find<Checkbox>("Panel/Tabs/Info");
  m_PeoplesBtn = Find<Checkbox>("Panel/Tabs/Peoples");
  m_InfoBtn.OnChange(Callback(&LegionUI::OnClickInfo));
  m_PeoplesBtn.OnChange(Callback(&LegionUI::OnClickPeoples));
  const auto shop = Find<Checkbox>("Panel/Tabs/Shop");
  shop.OnChange(Callback(&LegionUI::OnClickShop));
  shop.SetLuaConditions(Callback(&LegionUI::CheckShopAnimation, kShopLevel));
  Find<Checkbox>("Panel/Tabs/Tech").OnChange(Callback(&LegionUI::OnClickTech));
  Util::ValueAddLabel(ValueAttribute::Instance().LegionShop, shop.FindChild<Label>("Num/Label"));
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

void LegionUI::OnClickShop(bool checked) {
  if (!checked) return;
  Get<LegionShop>().Init();
  const DataLegion& legion = DataLegion::Instance();
  legion.UpdateRefreshTime();
  if (legion.GetLegionShopCount() == 0) GGameClientMessages::AskLegionShop(0);
}

void LegionUI::OnClickTech(bool checked) {
  if (checked) Get<LegionTech>().OnShow();
}

void LegionUI::OnClickPeoples(bool checked) {
  if (!checked) return;
  if (DataLegion::Instance().GetTidyPeoples().empty()) return GGameClientMessages::LegionPeoples();
  Get<LegionPeoples>().Init();
}

}  // namespace drossmere
