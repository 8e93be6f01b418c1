/*
 * Keeps the prompts on show and runs what a pressed button leads to. A prompt with an answer
 * callback joins a stack of questions, of which the last is the one answered, while one without
 * lapses by the clock. An offer is a question too, carrying a purchase and perhaps a retry. The
 * text is looked up and formatted first, because equal text is what makes two prompts the same.
 */
#include "headless/services/Prompts.h"

#include <algorithm>
#include <utility>

#include "headless/Client.h"
#include "headless/services/Resources.h"
#include "headless/state/Assets.h"

namespace drossmere {

namespace headless {
namespace {

constexpr Milliseconds kPlainPromptTime = 2000;

std::string PromptText(PromptType id, Texts values) {
  const auto& prompts = Host().assets->prompts;
  const auto found = prompts.find(static_cast<int>(id));
  if (found != prompts.end()) return Util::Format(found->second, values);
  const std::string name = Join("prompt ", static_cast<int>(id));
  FaultOnTopScreen(name);
  return name;
}

/// Journals the id and the values, as in "21(3)", beside the text.
void Record(PromptType id, Texts values, const std::string& text) {
  std::string listed;
  for (const Text& value : values) listed += (&value == values.begin() ? "(" : ", ") + value.str();
  if (!listed.empty()) listed += ")";
  Host().journal.Add(Journal::Kind::Prompt, Join(static_cast<int>(id), listed), text);
}

}  // namespace

void Prompts::Show(PromptType id, Texts values, PromptAnswer answer) {
  const std::string text = PromptText(id, values);
  const auto sameText = [&text](const auto& shown) { return shown.text == text; };
  if (answer) {
    // A question already open with this text moves to the top with its new answer, and is not
    // journalled again.
    if (std::erase_if(m_Questions, sameText) == 0) Record(id, values, text);
    m_Questions.push_back({text, std::move(answer), nullptr, nullptr});
    return;
  }
  const Milliseconds now = Host().clock.Now();
  // Lapsed prompts go first, so that their text counts as new: shown at 1000, it is a duplicate up
  // to 2999 and is shown afresh at 3000. A duplicate does not extend the time.
  std::erase_if(m_Plain, [now](const Plain& plain) { return plain.until <= now; });
  if (std::any_of(m_Plain.begin(), m_Plain.end(), sameText)) return;
  m_Plain.push_back({text, now + kPlainPromptTime});
  Record(id, values, text);
}

void Prompts::Offer(PromptType id, Texts values, Action purchase) {
  const std::string text = PromptText(id, values);
  // Compared before the earlier offer is dropped, since that may be the question on top; later, a
  // repeated offer would be journalled twice.
  if (!Question() || Question()->text != text) Record(id, values, text);
  std::erase_if(m_Questions, [](const OpenQuestion& open) { return open.purchase != nullptr; });
  m_Questions.push_back({text, nullptr, std::move(purchase), nullptr});
}

void Prompts::SetRetry(Action retry) {
  const auto offer =
      std::find_if(m_Questions.begin(), m_Questions.end(),
                   [](const OpenQuestion& open) { return open.purchase != nullptr; });
  if (offer != m_Questions.end()) offer->retry = std::move(retry);
}

void Prompts::Answer(PromptButton button) {
  // Needs an open question. It is taken off the stack before any callback runs, because a callback
  // may open another question.
  const OpenQuestion question = std::move(m_Questions.back());
  m_Questions.pop_back();
  if (question.answer) return question.answer(button);
  if (button != PromptButton::Confirm) return;
  question.purchase();
  if (question.retry) question.retry();
}

void Prompts::DismissAll() {
  m_Questions.clear();
  DismissPlain();
}

}  // namespace headless

void PromptManager::ShowPrompt_lua(PromptType id, Texts values, PromptAnswer answer) {
  headless::Host().prompts.Show(id, values, std::move(answer));
}

}  // namespace drossmere
