/*
 * Fills both fields from the stored account and hands their texts to the account manager on a
 * click.
 */
#include "UI/LoginScene/LoginUI.h"

#include "UI/LoginScene/Forms.h"
#include "UI/LoginScene/StoredAccount.h"
#include "host/AccountManager.h"

namespace drossmere {

void LoginUI::OnStart() {
  m_Name = Find<Input>("Login/Input1");
  m_Name.SetText(StoredAccount::Name());
  m_Password = Find<Input>("Login/Input2");
  m_Password.SetPassword(true);
  m_Password.SetText(StoredAccount::Password());
  BindClick("Login/Button_Close", &LoginUI::OnClickClose);
  BindClick("Login/Center/Button", &LoginUI::OnClickLogin);
}

void LoginUI::OnClickLogin() {
  // The check stops at the first empty field, so the name is asked for before the password and one
  // prompt shows at a time.
  if (!CheckFilled(m_Name, kEnterAccountName) || !CheckFilled(m_Password, kEnterPassword)) return;
  AccountManager::Login(m_Name.GetText(), m_Password.GetText());
}

}  // namespace drossmere
