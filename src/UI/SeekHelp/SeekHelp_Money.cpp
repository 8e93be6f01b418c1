#include "UI/SeekHelp/SeekHelp_Money.h"

#include "Config/Looks.h"
#include "UI/SeekHelp/HelpRules.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/DataSeekHelp.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

void SeekHelp_Money::OnStart() {
  Util::ValueAddLabel(ValueAttribute::Instance().SeekMoney,
                      Find<Label>("Panel/Tabs/Money/Num/Label"));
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
  if (!HoldsCoinsToGive()) return;
  GGameClientMessages::OnHelpMoney(0, 0);
  DataSeekHelp& help = DataSeekHelp::Instance();
  help.ClearList_MoneyAssist();
  Find("Panel/Money/Scroll/Grid").ClearChildren();
  help.UpdateCitySeekHelpBtn();
}

}  // namespace drossmere
