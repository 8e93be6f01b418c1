/*
 * Runs the tabs of the legion hub and has the chosen tab's component draw itself. OnStart binds
 * the tabs, and each showing then selects the information tab. The shop and members tabs also ask
 * the host for their data when the store has none.
 */
#include "UI/Legion/LegionUI.h"

#include "Config/Screens.h"
#include "Config/Tabs.h"
#include "UI/Legion/LegionInfo.h"
#include "UI/Legion/LegionShop.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "UI/Legion/Tech/LegionTech.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

/// The player level from which the shop tab opens.
constexpr int kShopLevel = 15;
constexpr PromptType kShopLevelTooLow{110103};

}  // namespace

void LegionUI::OnStart() {
  BindClick("Panel/Bg/Close", &LegionUI::OnClickClose);
  const ValueAttribute& values = ValueAttribute::Instance();
  const TabStrip tabs(Root());
  m_InfoBtn = tabs.Bind("Panel/Tabs/Info", Callback(&LegionUI::OnClickInfo));
  m_PeoplesBtn = tabs.Bind("Panel/Tabs/Peoples", Callback(&LegionUI::OnClickPeoples))
                     .Badge(values.LegionMember);
  tabs.Bind("Panel/Tabs/Shop", Callback(&LegionUI::OnClickShop))
      .Badge(values.LegionShop)
      .Gate([](bool checked) { return CheckShopAnimation(checked, kShopLevel); });
  tabs.Bind("Panel/Tabs/Tech", Callback(&LegionUI::OnClickTech));
}

bool LegionUI::CheckShopAnimation(bool /*checked*/, int level) {
  return ReachesLevel(level, kShopLevelTooLow);
}

void LegionUI::OnShow() { m_InfoBtn.SetChecked(true); }

void LegionUI::OnClickInfo() { Get<LegionInfo>().Init(); }

void LegionUI::OnClickShop() {
  // Draws whatever offer is stored before the count is checked, so an offer already held shows
  // without waiting. Only an empty one is asked for.
  Get<LegionShop>().Init();
  const DataLegion& legion = DataLegion::Instance();
  legion.UpdateRefreshTime();
  if (legion.GetLegionShopCount() == 0) GGameClientMessages::AskLegionShop(0);
}

void LegionUI::OnClickTech() { Get<LegionTech>().OnShow(); }

void LegionUI::OnClickPeoples() {
  // With no members stored, the list is requested and the tab is not filled by this click.
  if (DataLegion::Instance().GetTidyPeoples().empty()) return GGameClientMessages::LegionPeoples();
  Get<LegionPeoples>().Init();
}

}  // namespace drossmere
