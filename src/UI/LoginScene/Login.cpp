/*
 * Restores the last server and user from public storage and starts the account manager.
 * RuntimeUtil::EnableConfig picks the path: when it is true, the overlay is not drawn and its
 * values are not used; otherwise a start takes what the overlay holds.
 */
#include "UI/LoginScene/Login.h"

#include "Config/ScreenKeys.h"
#include "UI/LoginScene/StoredAccount.h"
#include "host/AccountManager.h"
#include "host/GUI.h"
#include "host/Runtimes.h"
#include "host/StateStorage.h"

namespace drossmere {

namespace {

constexpr std::string_view kIpKey = "__TempIP";
constexpr std::string_view kUidKey = "__TempUID";

}  // namespace

void Login::OnStart() {
  m_Uid = StateStorage::LoadPublicString(kUidKey);
  m_Ip = StateStorage::LoadPublicString(kIpKey);
  BindClick("RightBottom/Panel/Start", &Login::OnClickStart);
  BindOpen("Center/Panel/Button1", LOGINUI);
  BindOpen("Center/Panel/Button2", REGISTERUI);
}

void Login::OnDrawControls() {
  if (RuntimeUtil::EnableConfig()) return;
  m_Ip = GUI::TextField("ip", m_Ip);
  m_Uid = GUI::TextField("uid", m_Uid);
  if (GUI::Button("清空帐号")) StoredAccount::Clear();
  m_DeviceID = GUI::Toggle("使用设备ID登录", m_DeviceID);
}

void Login::OnClickStart() {
  if (RuntimeUtil::EnableConfig()) {
    // The third argument is the one that the device ID toggle supplies on the other path.
    AccountManager::Start("", "", true);
    return;
  }
  // A user is required here, while an empty server is passed on as it is.
  if (m_Uid.empty()) return;
  StateStorage::SavePublicData(kIpKey, m_Ip);
  StateStorage::SavePublicData(kUidKey, m_Uid);
  AccountManager::Start(m_Ip, m_Uid, m_DeviceID);
}

}  // namespace drossmere
