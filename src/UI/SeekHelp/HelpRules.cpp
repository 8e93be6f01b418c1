/*
 * Holds what the tabs of the help window share: the test for giving coins, and the filling and
 * emptying of a tab's rows. Filling and emptying work on the tab object they are handed, which
 * needs a Scroll/Grid child and, for filling, an Item template as well.
 */
#include "UI/SeekHelp/HelpRules.h"

#include "Config/Rows.h"
#include "UI/SeekHelp/HelpItem.h"
#include "host/Common.h"
#include "host/Text.h"
#include "host/Util.h"
#include "host/stores/DataItem.h"

namespace drossmere {

namespace {

constexpr int kRowsThatFit = 3;

}  // namespace

// Exactly 1000 coins are enough; 999 are not.
bool HoldsCoinsToGive() { return DataItem::GetItemCount(ITEM_ID::MONEY) >= kCoinsPerAnswer; }

void FillHelpTab(Object tab, HelpTab kind, const HelpRequests& requests) {
  const auto grid = tab.FindChild<Grid>("Scroll/Grid");
  FillGrid(
      grid, tab.FindChild("Item"), requests,
      [](const HelpRequestRef& request) { return Join("Item", request->id); },
      [kind](Object row, const HelpRequestRef& request) {
        LuaManager::AddComponent<HelpItem>(row)->Init(kind, request);
      });
  Util::ClosePanelSlide(kRowsThatFit, grid, tab.FindChild<ScrollPanel>("Scroll"));
}

// The host's list is emptied before the city's button is told. For None the rows still go, but no
// list is touched.
void ClearHelpTab(Object tab, HelpTab kind) {
  DataSeekHelp& help = DataSeekHelp::Instance();
  switch (kind) {
    case HelpTab::Speed:
      help.ClearList();
      break;
    case HelpTab::Money:
      help.ClearList_MoneyAssist();
      break;
    case HelpTab::Corps:
      help.ClearList_CorpsAssist();
      break;
    case HelpTab::None:
      break;
  }
  tab.FindChild("Scroll/Grid").ClearChildren();
  help.UpdateCitySeekHelpBtn();
}

}  // namespace drossmere
