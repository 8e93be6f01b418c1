/*
 * Fills the tab and the detail panel of one activity, and sends the player on when its button is
 * clicked. The activity is copied into m_Activity, because the click needs it long after Init has
 * returned. Its ActiveID decides both whether a wheel preview is drawn and where the button leads.
 */
#include "UI/UI_ACTIVITY/ActivityItem.h"

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/PveMap/PveMap.h"
#include "UI/UI_ACTIVITY/ActivityZhuanpan.h"
#include "UI/UI_ACTIVITY/PrizeWheel.h"
#include "host/QFGame.h"
#include "host/Util.h"

namespace drossmere {

namespace {

constexpr int kCurrentChapter = -1;
constexpr Vector3 kPreviewScale{0.68, 0.68, 1};

/// Opens the shop, and a frame later turns it to a tab, which is the order the shop relies on.
void OpenShopOn(CityMain::ShopTab tab) {
  GameUI::openUI(UI_SHOP);
  // The tab is captured by value, since this runs after the function has returned.
  QFGame::MainLooper(1, [tab] { CityMain::OnOpenProp_impl(tab); });
}

}  // namespace

void ActivityItem::Init(Checkbox tab, const ActivityInfo& activity, int number) {
  // Stored first, because ShowWheel at the end reads the prizes from this copy.
  m_Activity = activity;
  tab.FindChild<Label>("Name").SetLabelText(Localized("Activity_Tabname", number));
  Find<Label>("Title").SetLabelText(activity.Title);
  const auto button = Find("Button");
  button.SetActive(!activity.Button.empty());
  button.FindChild<Label>("Label").SetLabelText(activity.Button);
  BindClick(button, &ActivityItem::OnClickButton);
  Util::SetCountDown(Find("Time"), activity.Timer, COUNT_DOWN_TYPE::FULL_CHAR, "");
  Find<Label>("Context").SetLabel(activity.Context);
  if (activity.ActiveID == ACTIVETYPE::ACTIVE_DRAW) ShowWheel();
}

void ActivityItem::ShowWheel() {
  const Object holder = Find("Preview/Items");
  holder.SetLocalScale(kPreviewScale);
  holder.ClearChildren();
  // PlacedPrizes returns a view and no copy, so this vector has to outlive the loop below. Of 20
  // prizes the first 16 get a cell; 5 prizes leave 11 slots bare.
  const std::vector<ActivityInfo::Entry> prizes(m_Activity.Values.begin(), m_Activity.Values.end());
  const auto placed = PlacedPrizes(prizes, kPreviewSlots.size());
  for (std::size_t k = 0; k < placed.size(); ++k) {
    AddPrizeCell(holder, placed[k].val1, kPreviewSlots, k);
  }
}

/// The list closes whatever the button does; the rebate and the seven days lead nowhere else.
void ActivityItem::OnClickButton() {
  switch (m_Activity.ActiveID) {
    case ACTIVETYPE::ACTIVE_EXP:
      GameUI::closeUI(UI_ACTIVITY);
      return PveMap::OpenIndex(kCurrentChapter);
    case ACTIVETYPE::ACTIVE_PAY:
      GameUI::closeUI(UI_ACTIVITY);
      return OpenShopOn(CityMain::ShopTab::Recharge);
    case ACTIVETYPE::ACTIVE_SHOP_OFF_SALE:
    case ACTIVETYPE::ACTIVE_LIMITED_SALE:
      GameUI::closeUI(UI_ACTIVITY);
      return OpenShopOn(CityMain::ShopTab::Prop);
    case ACTIVETYPE::ACTIVE_DRAW:
      // The wheel takes its prizes from this component's own copy, so it is filled before the list
      // that holds the component closes.
      Open<ActivityZhuanpan>().InitializeItems(m_Activity);
      return GameUI::closeUI(UI_ACTIVITY);
    default:
      return GameUI::closeUI(UI_ACTIVITY);
  }
}

}  // namespace drossmere
