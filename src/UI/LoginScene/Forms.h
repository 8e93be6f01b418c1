#pragma once

#include "Config/Globals.h"
#include "host/Widgets.h"

// What the login scene's forms share.

namespace drossmere {

inline constexpr PromptType kEnterAccountName{64};
inline constexpr PromptType kEnterPassword{65};

/// Whether a field has been filled in. If not, it gets the caret and the player gets the prompt.
inline bool CheckFilled(Input field, PromptType complaint) {
  if (!field.GetText().empty()) return true;
  field.Focus();
  ShowPrompt(complaint);
  return false;
}

}  // namespace drossmere
