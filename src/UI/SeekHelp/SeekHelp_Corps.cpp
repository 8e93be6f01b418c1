/*
 * Fills the troop tab from the host's list each time it is shown, and empties it after a give-all
 * or when the window's frame asks for it.
 */
#include "UI/SeekHelp/SeekHelp_Corps.h"

#include "UI/SeekHelp/HelpRules.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataSeekHelp.h"

namespace drossmere {

void SeekHelp_Corps::OnStart() {
  BindClick("Panel/Corps/AllHelp", &SeekHelp_Corps::OnClickAllHelp);
}

void SeekHelp_Corps::OnShow() { Init(); }

void SeekHelp_Corps::Init() {
  FillHelpTab(Find("Panel/Corps"), HelpTab::Corps, DataSeekHelp::Instance().CorpsAssist);
}

void SeekHelp_Corps::OnClickAllHelp() {
  // Zeros take the place of the request, player and corps ids that a single row sends.
  GGameClientMessages::OnHelpCorps(0, 0, 0);
  DropRequests();
}

void SeekHelp_Corps::DropRequests() { ClearHelpTab(Find("Panel/Corps"), HelpTab::Corps); }

}  // namespace drossmere
