/*
 * Checks what a start of the layer does with the build's settings, and which store page GetUrl
 * picks from them. The start-up tests write the settings store first and then call Restart,
 * because the version check and the library load happen during the start. The page test needs no
 * restart: it calls GetUrl directly after each change.
 */
#include "Config/Globals.h"
#include "Config/StartUp.h"
#include "headless/server/Server.h"
#include "headless/services/Device.h"
#include "headless/state/Settings.h"
#include "host/AccountManager.h"
#include "host/World.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

class StartUpTest : public GameTest {
 protected:
  void Restart() {
    StartLayer();
    game.Settle();
  }

  // A reference into the store, so it has to stay valid across restarts: the first test writes
  // through it after earlier ones.
  Settings& settings = Store<Settings>();
};

TEST_F(StartUpTest, OnlyAnAppStoreBuildBelowTheOldestVersionIsShutOut) {
  // Versions compare number by number, not as text: 1.10.0 passes though it sorts before 1.5.0 as
  // a string, and a missing part counts as zero, so 1.5 equals 1.5.0.
  const struct {
    bool isAppStore;
    const char* version;
    bool shut;
  } cases[]{{true, "1.4.9", true},   {true, "1.5.0", false}, {true, "1.5", false},
            {true, "1.10.0", false}, {true, "0.9", true},    {false, "1.0.0", false}};
  for (const auto& [isAppStore, version, shut] : cases) {
    SCOPED_TRACE(version);
    settings.isAppStore = isAppStore;
    settings.version = version;
    Restart();
    EXPECT_EQ(game.PlatformCalls(), shut ? Strings{"Shutdown(false)"} : Strings{});
    EXPECT_EQ(game.IsShown("RootCamera/MessageBox"), shut);
    EXPECT_TRUE(game.IsOpen(LOGIN));
  }
}

TEST_F(StartUpTest, TheUpdateBoxStaysAboveEverythingAndLeadsOnlyToTheStore) {
  settings.isAppStore = true;
  settings.version = "1.4.0";
  settings.pages.forcedUpdate = "https://example.com/update";
  Restart();
  ShowUpdateMessage();
  AccountManager::Start("", "", true);
  game.Settle();
  EXPECT_FALSE(game.IsOpen(CITY_MAIN)) << "the connection is shut";

  World::EnterWorld();
  game.Settle();
  GameUI::openUI(UI_EXIT);
  EXPECT_EQ(game.Text("RootCamera/MessageBox/Panel/Label"), "A new version is available");
  EXPECT_EQ(Host().windows.VisibleRoots().size(), 3U);
  EXPECT_THAT(game.Controls(), ElementsAre(game.Find("RootCamera/MessageBox/Panel/OK")));
  EXPECT_THROW(game.Back(), CommandError);

  game.Tap(game.Controls().front());
  // The list is exact: one shutdown from the start, although the message was shown twice, then the
  // page and the exit from the tap.
  EXPECT_THAT(game.PlatformCalls(),
              ElementsAre("Shutdown(false)", "OpenURL(\"https://example.com/update\")", "exit()"));
}

TEST_F(StartUpTest, AFurtherLibraryIsLoadedWhenTheBuildHasOne) {
  settings.runtime = {.UseDynamicAssembly = true, .AssemblyName = "Patch"};
  Restart();
  EXPECT_THAT(game.PlatformCalls(), ElementsAre("LoadAssembly(\"Patch\")"));
}

TEST_F(StartUpTest, TheStorePageFollowsThePlatformAndThenTheChannel) {
  settings.pages = {"android/{0}", "main", "drossmere", "pellicant", "ormsgate", "", "", ""};
  settings.packageName = "game";
  // Platform 11 wins over the channel: channel 8 gives "pellicant" only under platform 8. Channel
  // 5 has no page of its own and falls back to "main".
  const std::tuple<int, int, const char*> cases[]{{11, 8, "android/game"},
                                                  {8, 4, "drossmere"},
                                                  {8, 8, "pellicant"},
                                                  {8, 11, "ormsgate"},
                                                  {8, 5, "main"}};
  for (const auto& [platform, channel, page] : cases) {
    settings.platform = platform;
    settings.channel = CHANNEL_TYPE{channel};
    EXPECT_EQ(GetUrl(), page);
  }
}

}  // namespace

}  // namespace drossmere::headless
