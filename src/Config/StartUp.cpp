/*
 * Prepares the run and, for an App Store client below the oldest accepted version, shuts the game
 * client down and puts up the update box. The box is a component of the current `Screens`, which
 * must therefore exist before either function is called.
 */
#include "Config/StartUp.h"

#include "Config/Screens.h"
#include "host/Component.h"
#include "host/GameClient.h"
#include "host/LuaManager.h"
#include "host/Platform.h"
#include "host/ResourceManager.h"
#include "host/Runtimes.h"
#include "host/Util.h"

namespace drossmere {

namespace {

constexpr std::string_view kOldestAppStoreVersion = "1.5.0";
constexpr int kAboveEveryScreen = 101;

/// Leads to the store page and nowhere else.
class UpdateMessageBox final : public Component {
  void OnStart() override {
    Find<Label>("Panel/Bg/TitleText").SetLabelText("Version Update");
    Find<Label>("Panel/Label").SetLabelText("A new version is available");
    Find("Panel/Bg/Close").SetActive(false);
    BindClick("Panel/OK", &UpdateMessageBox::OnClick);
  }

  void OnClick() {
    // The page has to be opened before the exit, which ends the run.
    Util::OpenURL(Pages::Instance().forcedUpdate);
    Util::exit();
  }
};

}  // namespace

void StartUp() {
  const RuntimeConfig& config = RuntimeConfig::Instance();
  if (config.UseDynamicAssembly) RuntimeConfig::LoadAssembly(config.AssemblyName);

  if (Platform::IsAppStor() && !Util::CheckVersion(kOldestAppStoreVersion)) {
    GameClient::Shutdown(false);
    ShowUpdateMessage();
  }
}

void ShowUpdateMessage() {
  // A bound box has a root, so a second call adds no second box.
  if (Get<UpdateMessageBox>().Root()) return;

  const Object updateRootUI = ResourceManager::InstantiateGameObjectFromProg("Prog/RootUI");
  Util::AddResolutionHandle(updateRootUI);
  const auto camera = updateRootUI.FindChild<Camera>("RootCamera");
  // The box gets a root and camera of its own, whose depth puts it above the screens.
  camera.SetCameraDepth(kAboveEveryScreen);

  const Object box =
      ResourceManager::InstantiateGameObjectFromResource("Prog/Prompt/MessageBox", camera);
  box.GetComponent<UIAnchor>().SetCamera(camera);
  // Binds the shared instance, the same one that the check at the top asks.
  LuaManager::AddComponent(Share<UpdateMessageBox>(), box);
}

}  // namespace drossmere
