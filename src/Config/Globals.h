#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "host/ClockManager.h"
#include "host/PromptManager.h"
#include "host/Util.h"

namespace drossmere {

/// Asks whether to pay for ending a wait; its value is the price.
inline constexpr PromptType kConfirmFinishNow{10000};

/// The localised text of a key, filled with `values`. Without values, use `Util::GetStringManager`.
template <std::convertible_to<Text>... Values>
requires(sizeof...(Values) > 0) std::string
    Localized(std::string_view key, const Values&... values) {
  return Util::Format(Util::GetStringManager(key), values...);
}

/// Shows a numbered text, filled with `values`.
template <std::convertible_to<Text>... Values>
void ShowPrompt(PromptType id, const Values&... values) {
  PromptManager::ShowPrompt_lua(id, {Text(values)...}, nullptr);
}

/// Asks for a decision. Bind what it is about into `answer`: the screen may have moved on by then.
template <std::convertible_to<Text>... Values>
void ShowPrompt(PromptType id, PromptAnswer answer, const Values&... values) {
  PromptManager::ShowPrompt_lua(id, {Text(values)...}, std::move(answer));
}

/// Runs `action` once, after that much real time.
inline void addTimeCallBack(double seconds, Action action) {
  ClockManager::addTimeCallBack_lua(seconds, std::move(action));
}

/// Runs `action` once, after that much game time.
inline void addGameTimeCallBack(double seconds, Action action) {
  ClockManager::addGameTimeCallBack_lua(seconds, std::move(action));
}

/// The store page of the running edition.
std::string GetUrl();

}  // namespace drossmere
