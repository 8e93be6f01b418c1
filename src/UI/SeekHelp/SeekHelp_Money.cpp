/*
 * Fills the coin tab and its give-all line from the host's list each time it is shown, and answers
 * all coin requests with one message.
 */
#include "UI/SeekHelp/SeekHelp_Money.h"

#include "Config/Looks.h"
#include "UI/SeekHelp/HelpRules.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataSeekHelp.h"

namespace drossmere {

void SeekHelp_Money::OnStart() {
  BindClick("Panel/Money/AllHelp", &SeekHelp_Money::OnClickAllHelp);
}

void SeekHelp_Money::OnShow() { Init(); }

void SeekHelp_Money::Init() {
  const DataSeekHelp& help = DataSeekHelp::Instance();
  FillHelpTab(Find("Panel/Money"), HelpTab::Money, help.MoneyAssist);
  Find<Label>("Panel/Money/AllNum").SetLabel(help.AllAssistMoneyNum);
  Find("Panel/Money/AllHelp").SetColor(HoldsCoinsToGive() ? kButtonBlue : kHelpGrey);
}

void SeekHelp_Money::OnClickAllHelp() {
  // The test that coloured the button is repeated, since coins may have been spent since. Failing
  // it keeps the requests.
  if (!HoldsCoinsToGive()) return;
  GGameClientMessages::OnHelpMoney(0, 0);
  ClearHelpTab(Find("Panel/Money"), HelpTab::Money);
}

}  // namespace drossmere
