#include <cstdlib>
#include <tuple>

#include "console/RandomPlay.h"
#include "tests/GameTest.h"

// Plays the whole layer at random, with late, lost and reordered answers. A finding fails with a
// short script that replays it in the console.

namespace drossmere::headless {

namespace {

/// How long random play runs. CI plays the long games, enough for every seed to reach most screens;
/// `./test` plays shorter ones, enough to compare a few of each kind and quick under the
/// sanitizers.
struct Length {
  std::int64_t steps;  ///< Of each seed.
  int lateGames;       ///< Of each player in the late-answer comparison.
};

Length PlayLength() {
  static const bool isLong = std::getenv("DROSSMERE_LONG_PLAY") != nullptr;
  return isLong ? Length{2000, 60} : Length{500, 30};
}

std::string ScriptText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class RandomPlayTest : public testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(RandomPlayTest, FindsNothingWrong) {
  const auto [seed, player] = GetParam();
  const RandomRun run = PlayAtRandom(
      SampleAssets(),
      {.seed = static_cast<std::uint64_t>(seed), .steps = PlayLength().steps, .player = player});
  if (run.finding) {
    ADD_FAILURE() << "step " << run.steps + 1 << ": " << *run.finding << "\n./run --player "
                  << player << " with this script replays it:\n"
                  << ScriptText(
                         RandomPlay::Shrink(SampleAssets(), player, run.script, *run.finding));
  }
  // Most lines must do something, or the game would be stuck where nothing is tried.
  EXPECT_LT(run.refused, run.steps / 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest,
                         testing::Combine(testing::Range(1, 5), testing::Values("veteran", "new")),
                         [](const auto& info) {
                           return Join(std::get<1>(info.param), std::get<0>(info.param));
                         });

// Short games whose seeds reach what the seeds above do not in their short length: a month card
// bought twice in a day, a hero strengthened, coins donated, a legion war's attack and the prize
// wheel, each tapped again while its answer is late.
TEST(RandomPlay, ShortGamesFindNothingWrongWithTheStores) {
  struct Game {
    int seed;
    const char* player;
    std::int64_t steps;
  };
  for (const auto& [seed, player, steps] :
       {Game{49, "new", 220}, Game{19, "veteran", 120}, Game{30, "veteran", 100},
        Game{29, "veteran", 450}, Game{55, "veteran", 620}}) {
    const RandomRun run =
        PlayAtRandom(SampleAssets(),
                     {.seed = static_cast<std::uint64_t>(seed), .steps = steps, .player = player});
    EXPECT_FALSE(run.finding) << "seed " << seed << ", step " << run.steps + 1 << ": "
                              << run.finding.value_or("");
  }
}

TEST(RandomPlay, PlaysTheSameLinesForTheSameSeed) {
  const auto lines = [](std::uint64_t seed) {
    RandomPlay play(SampleAssets(), seed, "veteran");
    for (int step = 0; step < 150; ++step) play.Step();
    return play.Script();
  };
  const std::vector<std::string> first = lines(11);
  EXPECT_EQ(lines(11), first);
  EXPECT_NE(lines(12), first);
}

TEST(RandomPlay, SendsTheSameRequestsWhenAQuestionOrAnAnswerComesLate) {
  int questions = 0;
  int answers = 0;
  for (const char* player : {"veteran", "new"}) {
    const auto late =
        RandomPlay::CompareLateAnswers(SampleAssets(), 5, player, PlayLength().lateGames);
    EXPECT_FALSE(late.difference) << *late.difference;
    questions += late.questions;
    answers += late.answers;
  }
  EXPECT_GT(questions, 4);
  EXPECT_GT(answers, 50);
}

TEST(RandomPlay, ShowsTheSameWhenTwoAnswersComeInEitherOrder) {
  int compared = 0;
  for (const char* player : {"veteran", "new"}) {
    const auto reordered =
        RandomPlay::CompareReorderedAnswers(SampleAssets(), 5, player, PlayLength().lateGames);
    EXPECT_FALSE(reordered.difference) << *reordered.difference;
    compared += reordered.compared;
  }
  EXPECT_GT(compared, 4);
}

TEST(RandomPlay, ChecksEachLine) {
  using Kind = Journal::Kind;
  const Game game(SampleAssets(), "veteran");
  struct Case {
    const char* line;
    Journal::Entry entry;
    bool wrong;
  };
  const Case cases[]{
      {"wait 1", {Kind::Fault, "a layout lacks Panel/Yes", ""}, true},
      {"wait 1", {Kind::Error, "MedalInfo HeroData is null 3", ""}, true},
      {"wait 1", {Kind::Error, "registry: UI_NOSUCHKEY has no list", ""}, true},
      {"tap 3", {Kind::Warning, "AirBase: plane 2 is at its top level", ""}, false},
      {"wait 1", {Kind::Warning, "AirBase: plane 2 is at its top level", ""}, true},
      {"tap 8", {Kind::Warning, "a player of post 4 cannot declare war", ""}, false},
      {"tap 8",
       {Kind::Warning, "war cannot be declared while the legion rests after a war", ""},
       false},
      {"tap 3", {Kind::Warning, "the queue is full", ""}, true},
      {"tap 3", {Kind::Scene, "LoadLevel(CITY)", ""}, false},
      {"tap 3", {Kind::Prompt, "21", "Build the {0} first"}, true},
      {"tap 3", {Kind::Prompt, "21", "Costs 2,147,483,648 coins"}, true},
      {"tap 3", {Kind::Request, "Login(\"ada\", \"Pwk2x9qz4m\")", ""}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.text);
    EXPECT_EQ(CheckLine(c.line, "", {c.entry}, {"Pwk2x9qz4m"}, {}).has_value(), c.wrong);
  }

  const Journal::Entry scene{Kind::Scene, "LoadLevel(CITY)", ""};
  const Journal::Entry bought{Kind::Request, "BuyGoods(3, 1)", ""};
  EXPECT_TRUE(CheckLine("tap 2", "", {scene, scene}, {}, {}));
  EXPECT_FALSE(CheckLine("host battle PVE", "", {scene, scene}, {}, {}));
  EXPECT_TRUE(CheckLine("yes", "", {bought, bought}, {}, {}));
  EXPECT_TRUE(CheckLine("tap 4", "> tap 4\nPassword: Pwk2x9qz4m\n", {}, {"Pwk2x9qz4m"}, {}));
  EXPECT_FALSE(CheckLine("tap 4", "> type 4 ****\n", {}, {"Pwk2x9qz4m"}, {}));
}

}  // namespace

}  // namespace drossmere::headless
