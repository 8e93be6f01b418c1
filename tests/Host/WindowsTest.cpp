/*
 * Checks how screens open, cover one another, close and report faults, using the probe screen and
 * a few special layouts. Opening starts a screen at once, but it shows on a later frame, and work
 * queued in between runs first; most of the expected event lists depend on that. Later tests look
 * at which windows take touches, what a scene load removes, and which messages are logged when a
 * layout, text or component can't be found.
 */
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "UI/Tech/TechItem.h"
#include "UI/Tech/TechTips.h"
#include "host/QFGame.h"
#include "host/World.h"
#include "tests/Host/ProbeTest.h"

namespace drossmere::headless {

namespace {

using WindowsTest = ProbeTest;

TEST_F(WindowsTest, ADeepLinkRunsBetweenStartAndShow) {
  probe.notesUpdates = true;
  GameUI::openUI(PROBE);
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("start"));

  // Bound after the start and before the first frame, in time for the box's first notification,
  // which comes between the link and the show.
  probe.Find<Checkbox>("A").OnChange(probe.Callback(&Probe::OnCheck, "A"));
  // The number is the frame to run on, so "link", though queued second, runs on the first frame
  // and "later" on the second, ahead of that frame's update.
  QFGame::MainLooper(2, probe.Callback(&Probe::Note, "later"));
  QFGame::MainLooper(1, probe.Callback(&Probe::Note, "link"));
  game.Step(2);
  GameUI::closeUI(PROBE);
  game.Step();
  EXPECT_THAT(probe.TakeEvents(),
              ElementsAre("link", "A on", "show", "update", "later", "update", "hide"));
}

TEST_F(WindowsTest, AScreenOpenedByAnAnswerStillGetsItsDeepLinkFirst) {
  // Here the screen opens in the middle of a frame instead of between frames, and its link must
  // still come before the show.
  Host().outbox.Queue([this] {
    GameUI::openUI(PROBE);
    QFGame::MainLooper(1, probe.Callback(&Probe::Note, "link"));
  });
  game.Settle();
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("start", "link", "show"));
}

TEST_F(WindowsTest, OpeningAnOpenScreenRaisesItAndShowsItAgain) {
  OpenProbe();
  const Object root = probe.Root();
  GameUI::openUI(UI_EXIT);
  EXPECT_THROW(game.Tap("PROBE:Button"), CommandError);

  GameUI::openUI(PROBE);
  game.Settle();
  // No second "start" and the same root: the open screen was raised, not built again. Back then
  // closes it and leaves the exit window, which had been above it.
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("show"));
  EXPECT_EQ(probe.Root(), root);
  game.Back();
  EXPECT_FALSE(game.IsOpen(PROBE));
  EXPECT_TRUE(game.IsOpen(UI_EXIT));
}

TEST_F(WindowsTest, OnlyBackdropsQuestionsAndLoadingMarksCover) {
  OpenProbe();
  GameUI::openUI(PROBE_BARE);
  EXPECT_NO_THROW(game.Tap("PROBE:Button"));

  GameUI::ShowLoading(LoadingKind::PvpMatching);
  GameUI::ShowLoading(LoadingKind::CreatingPlayer);
  // Ending one kind of loading must not uncover the screen while the other is still going on.
  GameUI::HideLoading(LoadingKind::PvpMatching);
  EXPECT_THAT(game.Controls(), IsEmpty());
  GameUI::HideLoading(LoadingKind::CreatingPlayer);

  // Without a callback the prompt is a mere notice and touches pass through it. With one it waits
  // for an answer, so it covers the controls and Back is refused.
  ShowPrompt(PromptType{1000001}, "plain");
  EXPECT_NO_THROW(game.Tap("PROBE:Button"));
  ShowPrompt(PromptType{1000001}, probe.Callback(&Probe::OnAnswer, 1), "asked");
  EXPECT_THAT(game.Controls(), IsEmpty());
  EXPECT_THROW(game.Back(), CommandError);
}

TEST_F(WindowsTest, AShieldSpendsTheNextTouchOnClosingTheTopWindow) {
  OpenProbe();
  probe.BindClick("Button", &Probe::Note, "click");
  GameUI::openUI(PROBE_BARE);
  GameUI::OpenShield();
  // This touch is used up by closing the upper window. The button gets just the second one, so two
  // taps give one click.
  game.Tap("PROBE:Button");
  EXPECT_FALSE(game.IsOpen(PROBE_BARE));
  game.Tap("PROBE:Button");
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("click"));
}

TEST_F(WindowsTest, ASceneLoadHidesEveryScreenAndTakesItsSceneObjectsAlong) {
  OpenProbe();
  const Object cloud = Util::NewGameObject("Cloud", GameUI::GetSceneRoot(probe.Root()));
  World::ReturnCity();
  // ReturnCity returns before the scene has changed; the object disappears as the game settles.
  EXPECT_TRUE(cloud);
  game.Settle();
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("hide"));
  EXPECT_FALSE(cloud);
}

TEST_F(WindowsTest, GapsInTheRegistryAreLoggedAndTheLayoutStillOpens) {
  GameUI::openUI(PROBE_BARE);
  GameUI::openUI(PROBE_MISLISTED);
  GameUI::openUI(PROBE_UNLISTED);
  EXPECT_THAT(game.Errors(),
              ElementsAre("registry: PROBE_MISLISTED lists the unknown component Ghost",
                          "registry: PROBE_UNLISTED has no list"));
  EXPECT_THROW(game.Back(), CommandError);
  EXPECT_TRUE(game.IsOpen(PROBE_UNLISTED));
}

TEST_F(WindowsTest, AComponentOpensTheOneScreenThatItsListBeginsWith) {
  Open<TechTips>();
  EXPECT_TRUE(game.IsOpen(UI_TECH_TIPS));

  const std::size_t open = Host().windows.Stack().size();
  Open<TechItem>();
  // A component that stands at the head of no list opens nothing: the stack keeps its size and one
  // error is logged.
  EXPECT_EQ(Host().windows.Stack().size(), open);
  EXPECT_THAT(game.Errors(), ElementsAre("Open: the component heads no screen's list"));
}

TEST_F(WindowsTest, FaultsNameTheScreenAndThePath) {
  OpenProbe();
  EXPECT_FALSE(probe.Find("Badge").FindChild<Label>("Lable"));
  EXPECT_FALSE(probe.Find<Sprite>("Badge/Label"));
  // An optional search may miss, so this call adds nothing to the faults; the other five each add
  // one line, in order.
  EXPECT_FALSE(probe.Root().FindOptional("Badge/Lable"));
  Util::GetStringManager("No_Such_Key");
  ShowPrompt(PromptType{424242});
  GameUI::openUI(PROBE_UNLAID);
  EXPECT_THAT(game.Faults(),
              ElementsAre("PROBE/Badge has no Label \"Lable\"",
                          "PROBE/Badge/Label should be a Sprite but is laid out as Label",
                          "PROBE needs the unknown text \"No_Such_Key\"",
                          "PROBE needs the unknown prompt 424242",
                          "PROBE_UNLAID needs the unknown layout \"Prog/Nowhere\""));
}

}  // namespace

}  // namespace drossmere::headless
