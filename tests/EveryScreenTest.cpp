#include <algorithm>
#include <cstddef>

#include "headless/driver/Outline.h"
#include "tests/GameTest.h"

// Walks every key of UIConfig, so that a new screen is covered without a line being added here.

namespace drossmere::headless {

namespace {

/// Longer than any one-shot timer or effect.
constexpr int kSettleSeconds = 12;

/// Whether a line of the log says that a key has no list, or lists an unknown component, and is
/// true.
bool IsDeclaredGap(const std::string& line) {
  const auto registry = Layer::Registry();
  return std::any_of(UIConfig().begin(), UIConfig().end(), [&](const WindowConfig& config) {
    if (!line.starts_with(Join("registry: ", config.key.name, " "))) return false;
    const auto list =
        std::find_if(registry.begin(), registry.end(),
                     [&](const RegistryList& other) { return other.key == config.key; });
    return list == registry.end() ||
           (list->components.size() == 1 && !list->components[0].component);
  });
}

void ExpectSoundScreens(Game& game) {
  EXPECT_THAT(game.Faults(), IsEmpty());
  for (const std::string& line : game.Errors()) EXPECT_TRUE(IsDeclaredGap(line)) << line;

  std::string seen;
  for (const Object root : Host().windows.VisibleRoots()) seen += Outline(root, {});
  for (const Journal::Entry& entry : Host().journal.TakeAll()) seen += entry.text + entry.shown;
  EXPECT_THAT(seen, Not(testing::ContainsRegex("\\{[0-9]\\}"))) << "a template is unfilled";
  EXPECT_THAT(seen, Not(testing::ContainsRegex("2,?147,?483,?6"))) << "an unset cell is shown";
}

void ExpectNothingLeftOnceClosed(Game& game) {
  Client& host = Host();
  // Twice, since a timer that outlives its screen may load a scene.
  for (int round = 0; round < 2; ++round) {
    host.prompts.DismissAll();
    host.windows.CloseAll();
    game.Wait(kSettleSeconds);
  }
  EXPECT_EQ(host.tree.Count(), 0U) << "objects";
  EXPECT_EQ(host.clock.CountLayerWork(), 0U) << "timers";
  EXPECT_EQ(host.tweens.Count(), 0U) << "tweens";
  EXPECT_EQ(host.bindings.Count(), 0U) << "bindings";
  EXPECT_EQ(host.rowFills.Count(), 0U) << "queued rows";
  ExpectSoundScreens(game);
}

/// The controls of one screen, leaving out those of the screens that stay usable around it.
std::vector<Object> ControlsOf(const Game& game, ScreenKey key) {
  std::vector<Object> controls = game.Controls();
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
    ASSERT_FALSE(Host().windows.Stack().empty());
    EXPECT_EQ(Host().windows.Stack().back().config->key.name, GetParam().key.name);
    ExpectSoundScreens(game);
    game.Wait(1);
    ExpectSoundScreens(game);
    ExpectNothingLeftOnceClosed(game);
  }
}

TEST_P(EveryScreen, SurvivesATapOnEachControl) {
  for (std::size_t index = 0;; ++index) {
    Game game(SampleAssets(), "veteran");
    game.Show(GetParam().key);
    const std::vector<Object> controls = ControlsOf(game, GetParam().key);
    if (index >= controls.size()) break;

    SCOPED_TRACE(Host().tree.PathOf(controls[index]));
    game.Tap(controls[index]);
    for (int asked = 0; Host().prompts.Question(); ++asked) {
      ASSERT_LT(asked, 10) << "the questions do not end";
      game.Yes();
    }
    game.Wait(1);
    ExpectSoundScreens(game);
    ExpectNothingLeftOnceClosed(game);
  }
}

TEST(AllScreens, ShowOneAfterAnotherInOneGame) {
  Game game(SampleAssets(), "veteran");
  std::vector<WindowConfig> order(UIConfig().begin(), UIConfig().end());
  order.insert(order.end(), UIConfig().rbegin(), UIConfig().rend());
  for (const WindowConfig& screen : order) {
    game.Show(screen.key);
    EXPECT_EQ(Host().windows.Stack().back().config->key.name, screen.key.name);
    ExpectSoundScreens(game);
  }
}

INSTANTIATE_TEST_SUITE_P(UIConfig, EveryScreen,
                         testing::ValuesIn(UIConfig().begin(), UIConfig().end()),
                         [](const auto& screen) { return std::string(screen.param.key.name); });

}  // namespace

}  // namespace drossmere::headless
