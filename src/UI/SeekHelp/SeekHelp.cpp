/*
 * Runs the frame of the help window: binds the tabs and their badges, picks the tab to open with
 * and answers all speed-up requests at once. The flag m_CorpsSeen links opening to closing: once
 * the troop tab has been shown, closing the window drops the troop requests.
 */
#include "UI/SeekHelp/SeekHelp.h"

#include "Config/Screens.h"
#include "Config/Tabs.h"
#include "UI/SeekHelp/HelpRules.h"
#include "UI/SeekHelp/SeekHelp_Corps.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataSeekHelp.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

void SeekHelp::OnStart() {
  const ValueAttribute& values = ValueAttribute::Instance();
  const TabStrip tabs(Root());
  tabs.Bind("Panel/Tabs/Speed").Badge(values.SeekSpeed);
  tabs.Bind("Panel/Tabs/Money").Badge(values.SeekMoney);
  BindClick(tabs.Bind("Panel/Tabs/Corps").Badge(values.SeekCorps), &SeekHelp::OnClickCorpsTab);
  BindClick("Panel/Speed/AllHelp", &SeekHelp::OnClickAllHelp);
  BindClick("Panel/Bg/Close", &SeekHelp::OnClickCloseWindow);
}

// The first list that holds something wins, in the order speed, coins, troops. With all three
// empty no tab is chosen here.
void SeekHelp::OnShow() {
  m_CorpsSeen = false;
  const DataSeekHelp& help = DataSeekHelp::Instance();
  if (help.Count() > 0) {
    Find<Checkbox>("Panel/Tabs/Speed").SetChecked(true);
  } else if (!help.MoneyAssist.empty()) {
    Find<Checkbox>("Panel/Tabs/Money").SetChecked(true);
  } else if (!help.CorpsAssist.empty()) {
    Find<Checkbox>("Panel/Tabs/Corps").SetChecked(true);
    // Set by hand, since the player has not clicked the tab.
    m_CorpsSeen = true;
  }
}

void SeekHelp::Init() {
  FillHelpTab(Find("Panel/Speed"), HelpTab::Speed, DataSeekHelp::Instance().SeekHelpList);
}

void SeekHelp::OnClickAllHelp() {
  GGameClientMessages::OnAllHelpPlayer();
  ClearHelpTab(Find("Panel/Speed"), HelpTab::Speed);
}

void SeekHelp::OnClickCorpsTab() { m_CorpsSeen = true; }

void SeekHelp::OnClickCloseWindow() {
  OnClickClose();
  // Troop requests that were seen are not offered again, answered or not.
  if (m_CorpsSeen) Get<SeekHelp_Corps>().DropRequests();
}

}  // namespace drossmere
