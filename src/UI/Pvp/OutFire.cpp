/*
 * Counts down the fire and sells an early end to it, priced by the time left at the click.
 */
#include "UI/Pvp/OutFire.h"

#include <vector>

#include "Config/Globals.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

namespace {

constexpr int kWithItems = 1;

}  // namespace

void OutFire::OnStart() {
  Util::SetCountDown(Find<Label>("Panel/Time/Label"), PvpAttribute::Instance().FireTimer);
  BindClick("Panel/OK", &OutFire::OnClickOK);
  BindClick("Panel/Bg/Close", &OutFire::OnClickClose);
}

void OutFire::OnClickOK() {
  const std::vector<Int2> price =
      Util::GetSpeedUpNeedItem(PvpAttribute::Instance().FireTimer.SurplusTime());
  // The price is only shown here; the request sent after confirmation does not carry it.
  ShowPrompt(kConfirmFinishNow, Callback(&OutFire::OnOutFireBox),
             Util::GetItemString(price, " x", ","));
}

void OutFire::OnOutFireBox(PromptButton button) {
  if (button != PromptButton::Confirm) return;
  GGameClientMessages::OutfirePvpCity(kWithItems);
  // The window closes at once, without waiting for an answer.
  OnClickClose();
}

}  // namespace drossmere
