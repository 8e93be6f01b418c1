#include "UI/Legion/Join/CreateLegion.h"

#include "Config/Globals.h"
#include "host/GGameClientMessages.h"
#include "host/tables/Items.h"
#include "host/tables/LegionConfig.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmFounding{110222};
constexpr int kSettingsRow = 1;
constexpr int kNameLimit = 10;
/// Every legion is founded with the first icon: the icon button offers no other and does nothing.
constexpr int kIcon = 0;

}  // namespace

void CreateLegion::OnStart() {
  BindClick("Panel/Bg/Close", &CreateLegion::OnClickClose);
  BindClick("Panel/Create", &CreateLegion::OnClickCreate);
  Find<Input>("Panel/Name").SetMaxChars(kNameLimit);
  Init();
}

void CreateLegion::Init() {
  const LegionConfigRow* settings = TableManager::TablelegionConfig().GetElement(kSettingsRow);
  if (!settings) return;
  Find<Sprite>("Panel/Cost/Icon")
      .SetSpriteName(TableManager::GetItemImageString(settings->money.field1));
  Find<Label>("Panel/Cost/Amount").SetLabel(settings->money.field2);
}

void CreateLegion::OnClickCreate() {
  const std::string name = Find<Input>("Panel/Name").GetText();
  if (name.empty()) return;
  // The prompt's answer acts on the name and choice of this click, whatever is typed meanwhile.
  ShowPrompt(kConfirmFounding,
             Callback(&CreateLegion::OnConfirm, name, Find<Checkbox>("Panel/Verify").IsChecked()));
}

void CreateLegion::OnConfirm(PromptButton button, const std::string& name, bool verify) {
  if (button == PromptButton::Confirm) GGameClientMessages::CreateLegion(name, verify, kIcon);
}

}  // namespace drossmere
