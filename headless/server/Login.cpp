#include <utility>

#include "UI/LoginScene/CreatePlayer.h"
#include "UI/LoginScene/StoredAccount.h"
#include "headless/server/Server.h"
#include "headless/state/Events.h"
#include "headless/state/Player.h"
#include "host/AccountManager.h"
#include "host/GGameClientMessages.h"
#include "host/StateStorage.h"

namespace drossmere {

using namespace headless;

namespace {

/// Every account is accepted, and leads to the one sample player.
void SignIn() {
  if (!PlayerInfo::Instance().Name.empty()) return EnterCity();
  Host().windows.CloseAll();
  GameUI::openUI(CREATE_PLAYER);
}

/// The password goes to the protected storage and never into the journal.
void SignInAs(std::string_view request, std::string_view name, std::string_view password) {
  Send(Call(request, name), [name = std::string(name), password = std::string(password)] {
    StateStorage::SavePublicData(StoredAccount::kNameKey, name);
    StoredAccount::SavePassword(password);
    SignIn();
  });
}

}  // namespace

void AccountManager::Start(std::string_view address, std::string_view userId, bool withDeviceId) {
  Send(Call("Start", address, userId, withDeviceId), SignIn);
}

void AccountManager::Login(std::string_view name, std::string_view password) {
  SignInAs("Login", name, password);
}

void AccountManager::Register(std::string_view name, std::string_view password) {
  SignInAs("Register", name, password);
}

void GGameClientMessages::CreatePlayer(std::string_view name, int headId) {
  Send(Call("CreatePlayer", name, headId), [name = std::string(name), headId] {
    GameUI::HideLoading(LoadingKind::CreatingPlayer);
    if (name == Store<Neighbour>().VisitPlayerInfo.Name) {
      return Get<drossmere::CreatePlayer>().OnCreatePlayerFail();
    }
    PlayerInfo::Instance().Name = name;
    PlayerInfo::Instance().Head = headId;
    Host().windows.CloseAll();
    GameUI::openUI(UI_STORY);
  });
}

// The login scene begins a new session, on which no answer to the old one's requests may land.
void headless::EnterLoginScene() {
  Host().outbox.DropAnswers();
  Host().windows.CloseAll();
  Store<Standing>().arrived = false;
  GameUI::openUI(LOGIN);
}

namespace headless {

void AddLogin(Catalogue& catalogue) {
  for (const ScreenKey key : {LOGIN, LOGINUI, REGISTERUI, CREATE_PLAYER, UI_STORY}) {
    catalogue.Sample(key, [key] {
      EnterLoginScene();
      GameUI::openUI(key);
    });
  }
}

}  // namespace headless

}  // namespace drossmere
