/*
 * Takes a name and a password typed twice, and registers only when no field is empty and the two
 * passwords match.
 */
#include "UI/LoginScene/RegisterUI.h"

#include "UI/LoginScene/Forms.h"
#include "host/AccountManager.h"

namespace drossmere {

namespace {

constexpr PromptType kPasswordsDiffer{66};

}  // namespace

void RegisterUI::OnStart() {
  m_Name = Find<Input>("Register/Center/Input1");
  m_Password = Find<Input>("Register/Center/Input2");
  m_Password.SetPassword(true);
  m_Repeat = Find<Input>("Register/Center/Input3");
  m_Repeat.SetPassword(true);
  BindClick("Register/Button_Close", &RegisterUI::OnClickClose);
  BindClick("Register/Center/Button", &RegisterUI::OnClickRegister);
}

void RegisterUI::OnClickRegister() {
  if (!CheckFilled(m_Name, kEnterAccountName)) return;
  // The repeat field shares the password's prompt, and the caret shows which of the two is empty.
  if (!CheckFilled(m_Password, kEnterPassword) || !CheckFilled(m_Repeat, kEnterPassword)) return;
  // On a mismatch the texts stay, and the caret goes to the repeat.
  if (m_Password.GetText() != m_Repeat.GetText()) {
    m_Repeat.Focus();
    ShowPrompt(kPasswordsDiffer);
    return;
  }
  AccountManager::Register(m_Name.GetText(), m_Password.GetText());
}

}  // namespace drossmere
