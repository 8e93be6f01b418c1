#pragma once

#include <functional>

#include "Enum/PromptType.h"
#include "host/Text.h"

namespace drossmere {

enum class PromptButton { Cancel = 0, Confirm = 1 };

using PromptAnswer = std::function<void(PromptButton)>;

/// Numbered prompts. Screens use them through Config/Globals.h.
namespace PromptManager {

/// Shows the prompt's text filled with `values`. With an `answer` it asks for a decision and takes
/// all input until then. A prompt raised again while it shows does not stack.
void ShowPrompt_lua(PromptType id, Texts values, PromptAnswer answer);

}  // namespace PromptManager

}  // namespace drossmere
