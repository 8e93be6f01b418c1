/*
 * Fills one row of the picker from a LanguageEntry. A tap hands the row's language to Choose,
 * which ignores the present language and saves another only once the player confirms, then resets
 * the game.
 */
#include "UI/PlayerCard/LanguageItem.h"

#include <string>

#include "Config/Globals.h"
#include "host/Runtimes.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmLanguage{10005};

void Choose(const std::string& language) {
  if (language == RuntimeUtil::Language()) return;
  ShowPrompt(kConfirmLanguage, [language](PromptButton button) {
    if (button != PromptButton::Confirm) return;
    RuntimeUtil::SetLanguage(language);
    CodeDynamicCommon::ResetGame();
  });
}

}  // namespace

void LanguageItem::Initialize(const LanguageEntry& entry) {
  Find<Sprite>("Back").SetSpriteName(entry.Image);
  Find<Label>("Label").SetLabelText(entry.Name);
  Find<Checkbox>("Checkbox").SetChecked(entry.Language == RuntimeUtil::Language());
  // The handler runs long after this call, so it holds its own string, not the entry's view.
  LuaUIEventListener::onClick(Root(),
                              [language = std::string(entry.Language)] { Choose(language); });
}

}  // namespace drossmere
