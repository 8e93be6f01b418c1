/*
 * Shows the configured screens in the sample game and checks that they run without faults, print
 * no unfinished text and leave nothing behind when closed. The parameterised tests run once for
 * each window configuration: they show it, tap its controls one at a time and take its layout
 * away. ExpectSoundScreens judges what is on screen and in the journal;
 * ExpectNothingLeftOnceClosed closes everything, counts what remains and then calls it again. The
 * ScreenTable tests look only at the declarations.
 */
#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string_view>

#include "headless/driver/Outline.h"
#include "headless/state/Assets.h"
#include "tests/GameTest.h"

// Walks every key of the screen table, so that a new screen is covered without a line being added
// here.

namespace drossmere::headless {

namespace {

/// Longer than any one-shot timer or effect.
constexpr int kSettleSeconds = 12;

/// A tap may be refused with a warning of the screen's own; showing a screen never warns.
enum class Tapped : bool { No, Yes };

void ExpectSoundScreens(Game& game, Tapped tapped = Tapped::No) {
  EXPECT_THAT(game.Faults(), IsEmpty());
  // An error line is accepted only if it belongs to a declared gap; any other fails the test.
  for (const std::string& line : game.Errors()) EXPECT_TRUE(IsDeclaredGap(line)) << line;
  if (tapped == Tapped::No) {
    EXPECT_THAT(game.Warnings(), IsEmpty());
  }

  // Gathers the text of the visible windows and of the journal, so that one search covers both.
  std::string seen;
  for (const Object root : Host().windows.VisibleRoots()) seen += Outline(root, {});
  for (const Journal::Entry& entry : Host().journal.TakeAll()) seen += entry.text + entry.shown;
  // Finds placeholders such as {0} that were never replaced by a value.
  EXPECT_THAT(seen, Not(testing::ContainsRegex("\\{[0-9]\\}"))) << "a template is unfilled";
  // Matches the limits of a 32-bit integer with or without separators: 2147483647, 2,147,483,647
  // and the negative one ending in 648.
  EXPECT_THAT(seen, Not(testing::ContainsRegex("2,?147,?483,?6"))) << "an unset cell is shown";
}

void ExpectNothingLeftOnceClosed(Game& game, Tapped tapped = Tapped::No) {
  Client& host = Host();
  // Twice, since a timer that outlives its screen may load a scene.
  for (int round = 0; round < 2; ++round) {
    // The prompts go first, then the windows, and then enough time passes for one-shot timers and
    // effects to run out. What is still counted after that has leaked.
    host.prompts.DismissAll();
    host.windows.CloseAll();
    game.Wait(kSettleSeconds);
  }
  EXPECT_EQ(host.tree.Count(), 0U) << "objects";
  EXPECT_EQ(host.clock.CountLayerWork(), 0U) << "timers";
  EXPECT_EQ(host.tweens.Count(), 0U) << "tweens";
  EXPECT_EQ(host.bindings.Count(), 0U) << "bindings";
  EXPECT_EQ(host.rowFills.Count(), 0U) << "queued rows";
  // Closing and the late timers may themselves have raised a fault or an error.
  ExpectSoundScreens(game, tapped);
}

/// The controls of one screen, leaving out those of the screens that stay usable around it.
std::vector<Object> ControlsOf(const Game& game, ScreenKey key) {
  std::vector<Object> controls = game.Controls();
  // The root is looked up once, in the capture, and a control is kept only if it hangs under that
  // root.
  std::erase_if(controls, [root = Host().windows.RootOf(key)](Object control) {
    return Host().tree.RootOf(control) != root;
  });
  return controls;
}

class EveryScreen : public testing::TestWithParam<WindowConfig> {};

TEST_P(EveryScreen, ShowsForEachSamplePlayerAndLeavesNothingBehind) {
  for (const char* player : {"new", "veteran"}) {
    SCOPED_TRACE(player);
    Game game(SampleAssets(), player);
    game.Show(GetParam().key);
    // An assertion and not an expectation, because back() on an empty stack is undefined.
    ASSERT_FALSE(Host().windows.Stack().empty());
    EXPECT_EQ(Host().windows.Stack().back().config->key.name, GetParam().key.name);
    ExpectSoundScreens(game);
    // A second look, since timers and tweens may change the screen after it first appears.
    game.Wait(1);
    ExpectSoundScreens(game);
    ExpectNothingLeftOnceClosed(game);
  }
}

TEST_P(EveryScreen, SurvivesATapOnEachControl) {
  // A new game for every control, because a tap may close or change the screen. The number of
  // controls is known only once it is shown, so the loop ends there: three controls take four
  // games, the last of which only finds the end.
  for (std::size_t index = 0;; ++index) {
    Game game(SampleAssets(), "veteran");
    game.Show(GetParam().key);
    const std::vector<Object> controls = ControlsOf(game, GetParam().key);
    if (index >= controls.size()) break;

    SCOPED_TRACE(Host().tree.PathOf(controls[index]));
    game.Tap(controls[index]);
    // Answers yes to each question that the tap leads to. The limit of ten stops a question that
    // keeps asking itself again.
    for (int asked = 0; Host().prompts.Question(); ++asked) {
      ASSERT_LT(asked, 10) << "the questions do not end";
      game.Yes();
    }
    game.Wait(1);
    ExpectSoundScreens(game, Tapped::Yes);
    ExpectNothingLeftOnceClosed(game, Tapped::Yes);
  }
}

TEST_P(EveryScreen, WithoutItsLayoutIsAFaultThatNamesItAndPlayGoesOn) {
  const WindowConfig& screen = GetParam();
  // The layout is erased from a copy, so the shared sample data stays whole for the other tests.
  auto assets = std::make_shared<Assets>(*SampleAssets());
  const auto layout = assets->layouts.find(screen.Resource);
  if (layout == assets->layouts.end()) GTEST_SKIP() << "no layout of its own";
  assets->layouts.erase(layout);
  Game game(assets, "veteran");
  game.Show(screen.key);
  game.Wait(1);
  EXPECT_THAT(game.Faults(), Contains(HasSubstr(Join("\"", screen.Resource, "\""))));
  // The next screen must not be the one without its layout, so the test of CITY_MAIN goes on to
  // UI_VIP.
  const ScreenKey next = screen.key.name == CITY_MAIN.name ? UI_VIP : CITY_MAIN;
  game.Show(next);
  EXPECT_TRUE(game.IsOpen(next));
  Host().journal.TakeAll();
}

TEST(AllScreens, ShowOneAfterAnotherInOneGame) {
  Game game(SampleAssets(), "veteran");
  std::vector<WindowConfig> order(UIConfig().begin(), UIConfig().end());
  // Forwards and then backwards, so neighbouring screens meet in both orders and the last one is
  // shown twice in a row.
  order.insert(order.end(), UIConfig().rbegin(), UIConfig().rend());
  for (const WindowConfig& screen : order) {
    game.Show(screen.key);
    EXPECT_EQ(Host().windows.Stack().back().config->key.name, screen.key.name);
    ExpectSoundScreens(game);
  }
}

TEST(ScreenTable, DeclaresEachKeyOnceAndEachComponentUnderOneKey) {
  std::set<std::string_view> keys;
  // Keyed by the function that makes the component, which identifies it even when two entries look
  // alike.
  std::map<std::shared_ptr<Component> (*)(), std::string_view> owners;
  for (const ScreenLine& line : Layer::Table()) {
    SCOPED_TRACE(line.key.name);
    EXPECT_TRUE(keys.insert(line.key.name).second) << "declared twice";
    if (line.window) {
      EXPECT_EQ(line.window->key.name, line.key.name);
    }
    if (line.state == ScreenState::Built) {
      EXPECT_TRUE(line.window) << "a built screen needs a window";
    } else {
      EXPECT_THAT(line.components, IsEmpty());
    }
    if (line.state == ScreenState::LayoutOnly) {
      EXPECT_TRUE(line.window);
    }
    for (const RegistryList::Entry& entry : line.components) {
      if (!entry.component) continue;
      // emplace keeps the first owner, so the message names the key that had the component before.
      // A component listed twice under one key fails as well.
      const auto [owner, first] = owners.emplace(entry.component, line.key.name);
      EXPECT_TRUE(first) << "a component of " << owner->second << " too";
    }
  }
}

TEST(ScreenTable, DeclaresAllKeysAndPlansNone) {
  // Adding or removing a key means changing this number too.
  EXPECT_EQ(Layer::Table().size(), 133U);
  Strings planned;
  for (const ScreenLine& line : Layer::Table()) {
    if (line.state == ScreenState::Planned) planned.emplace_back(line.key.name);
  }
  EXPECT_THAT(planned, IsEmpty()) << "every screen is built, so none is planned again";
}

// Two different cases: a key that has only a layout, and a built screen whose list of components
// is empty. A change to either list has to be made here as well.
TEST(ScreenTable, LeavesOnlyTheseKeysWithoutComponents) {
  Strings layoutOnly;
  Strings empty;
  for (const ScreenLine& line : Layer::Table()) {
    if (line.state == ScreenState::LayoutOnly) layoutOnly.emplace_back(line.key.name);
    if (line.state == ScreenState::Built && line.components.empty()) {
      empty.emplace_back(line.key.name);
    }
  }
  EXPECT_THAT(layoutOnly, testing::UnorderedElementsAre("UI_HEROPATHRULE", "UI_LEGIONBOSSINFO",
                                                        "UI_LEGIONINFOTEXT", "UI_LEGIONWAR_INFO",
                                                        "UI_MEDALEXPLAIN", "UI_UPLVINFO",
                                                        "UI_UPSTARINFO", "UI_LUCKYDRAW"));
  EXPECT_THAT(empty, ElementsAre("UI_BUILDCREATE"));
}

TEST(ScreenTable, BeginsTheWindowConfigurationWithTheFixedTen) {
  std::vector<std::string_view> windows;
  for (const WindowConfig& config : UIConfig()) windows.push_back(config.key.name);
  // The range below reads ten elements, so a shorter list must stop the test here.
  ASSERT_GE(windows.size(), 10U);
  EXPECT_THAT(
      std::vector(windows.begin(), windows.begin() + 10),
      ElementsAre("UI_LEGIONBOSSREWARDTIPS", "UI_LEGIONINFOTEXT", "UI_AIRBASEINFO",
                  "UI_LEGIONBOSSINFO", "UI_LEGIONTECHINFO", "UI_RECHARGEGIFT", "UI_SHOPRECHARGE",
                  "UI_NOTICEINVITE", "UI_INVITEMAIL", "UI_LEGIONBOSSDONATE"));
}

// The key's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(UIConfig, EveryScreen,
                         testing::ValuesIn(UIConfig().begin(), UIConfig().end()),
                         [](const auto& screen) { return std::string(screen.param.key.name); });

}  // namespace

}  // namespace drossmere::headless
