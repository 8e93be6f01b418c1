#include "UI/SeekHelp/SeekHelp_Corps.h"

#include "UI/SeekHelp/HelpRules.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/DataSeekHelp.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

void SeekHelp_Corps::OnStart() {
  Util::ValueAddLabel(ValueAttribute::Instance().SeekCorps,
                      Find<Label>("Panel/Tabs/Corps/Num/Label"));
  BindClick("Panel/Corps/AllHelp", &SeekHelp_Corps::OnClickAllHelp);
}

void SeekHelp_Corps::OnShow() { Init(); }

void SeekHelp_Corps::Init() {
  FillHelpTab(Find("Panel/Corps"), HelpTab::Corps, DataSeekHelp::Instance().CorpsAssist);
}

void SeekHelp_Corps::OnClickAllHelp() {
  GGameClientMessages::OnHelpCorps(0, 0, 0);
  DropRequests();
}

void SeekHelp_Corps::DropRequests() {
  DataSeekHelp& help = DataSeekHelp::Instance();
  help.ClearList_CorpsAssist();
  Find("Panel/Corps/Scroll/Grid").ClearChildren();
  help.UpdateCitySeekHelpBtn();
}

}  // namespace drossmere
