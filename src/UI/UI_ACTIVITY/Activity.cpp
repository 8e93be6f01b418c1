/*
 * Builds a tab and a detail panel for each activity that is not a gift, ties the two together
 * through the tab's change handler, and hands both to an ActivityItem.
 */
#include "UI/UI_ACTIVITY/Activity.h"

#include <string>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/UI_ACTIVITY/ActivityItem.h"
#include "host/LuaManager.h"
#include "host/stores/ActivityAttribute.h"

namespace drossmere {

void Activity::OnStart() {
  BindClick("Panel/Bg/Close", &Activity::OnClickClose);
  UpdateActivity();
}

void Activity::UpdateActivity() {
  const auto tabs = Find<Grid>("Panel/Tabs");
  const Object details = Find("Panel/Details");
  tabs.ClearChildren();
  details.ClearChildren();

  Checkbox first;
  int number = 0;
  for (const ActivityInfo& activity : ActivityAttribute::SortInfo()) {
    if (activity.IsGiftActivity) continue;
    // number rises only at Init below, hence the + 1: the first listed activity is Activity01, and
    // a skipped gift leaves no gap.
    const std::string name = Join("Activity", ZeroPadded(number + 1, 2));
    const auto tab = AddRow(tabs, Find("Panel/Tab"), name).GetComponent<Checkbox>();
    const bool isDraw = activity.ActiveID == ACTIVETYPE::ACTIVE_DRAW;
    const Object detail =
        AddRow(details, Find(isDraw ? "Panel/WheelDetail" : "Panel/Detail"), name);
    // Details start hidden; from here on only the tab's handler shows one.
    detail.SetActive(false);
    tab.OnChange([detail](bool checked) { detail.SetActive(checked); });
    LuaManager::AddComponent<ActivityItem>(detail)->Init(tab, activity, ++number);
    if (number == 1) first = tab;
  }
  tabs.Reposition();
  first.SetChecked(true);
}

}  // namespace drossmere
