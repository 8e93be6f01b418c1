/*
 * Takes a title and a text and sends them to the recipient that Init stored. Init has to run after
 * OnStart, which sets the recipient back to 0 and would otherwise turn a mail to one player into
 * one to the whole legion.
 */
#include "UI/Legion/LegionMail.h"

#include <string>

#include "Config/Globals.h"
#include "host/GGameClientMessages.h"

namespace drossmere {

namespace {

constexpr PromptType kNoTitle{10016};
constexpr PromptType kNoText{10017};

}  // namespace

void LegionMail::OnStart() {
  BindClick("Panel/Bg/Close", &LegionMail::OnClickClose);
  BindClick("Panel/Send", &LegionMail::OnClickSend);
  m_PlayerId = 0;
}

void LegionMail::Init(std::int64_t playerId, std::string_view name) {
  m_PlayerId = playerId;
  Find<Label>("Panel/To/Name").SetLabelText(name);
  Find<Input>("Panel/Title").SetText("");
  Find<Input>("Panel/Text").SetText("");
}

void LegionMail::OnClickSend() {
  const std::string title = Find<Input>("Panel/Title").GetText();
  const std::string text = Find<Input>("Panel/Text").GetText();
  // The title is checked first, so with both fields empty only its prompt appears. The window
  // stays open and keeps what was typed.
  if (title.empty()) return ShowPrompt(kNoTitle);
  if (text.empty()) return ShowPrompt(kNoText);
  GGameClientMessages::OnLegionMail(m_PlayerId, title, text);
  OnClickClose();
}

}  // namespace drossmere
