/*
 * Submits the text typed into the input and closes the window; with no text a tap on send does
 * nothing.
 */
#include "UI/PlayerCard/Bug.h"

#include <string>

#include "host/GGameClientMessages.h"

namespace drossmere {

void Bug::OnStart() {
  BindClick("Panel/Bg/Close", &Bug::OnClickClose);
  BindClick("Panel/GetButton", &Bug::OnClickSend);
}

void Bug::OnClickSend() {
  const auto input = Find<Input>("Panel/Input");
  // Copied out before the field is cleared below.
  const std::string report = input.GetText();
  if (report.empty()) return;
  input.SetText("");
  GGameClientMessages::SubmitBug(report);
  OnClickClose();
}

}  // namespace drossmere
