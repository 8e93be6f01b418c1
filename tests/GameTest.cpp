/*
 * Gives the tests one shared set of sample data and a game of their own, and fails a test that
 * leaves anything unexpected in the journal.
 */
#include "tests/GameTest.h"

#include <utility>

#include "headless/state/Assets.h"

namespace drossmere {

void PrintTo(const Vector3& vector, std::ostream* out) {
  *out << "(" << vector.x << ", " << vector.y << ", " << vector.z << ")";
}

void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

namespace headless {

std::shared_ptr<const Assets> SampleAssets() {
  static const std::shared_ptr<const Assets> kAssets = Assets::Load(Assets::SampleFolder());
  return kAssets;
}

GameTest::GameTest(std::string_view name) : game(SampleAssets(), name) {}

GameTest::GameTest(std::shared_ptr<const Assets> assets, std::span<const WindowConfig> configs,
                   std::span<const RegistryList> registry)
    : game(std::move(assets), "veteran", configs, registry) {}

// Runs after the test's body. These are EXPECT checks because GoogleTest does not allow ASSERT in
// a destructor.
GameTest::~GameTest() {
  EXPECT_THAT(game.Faults(), IsEmpty());
  EXPECT_THAT(game.Errors(), IsEmpty());
  EXPECT_THAT(game.Warnings(), IsEmpty());
}

void GameTest::HoldAnswers(bool hold) { game.HoldAnswers(hold); }

void GameTest::TapWhileAnswersAreHeld(std::string_view path, int taps) {
  HoldAnswers();
  for (int tap = 0; tap < taps; ++tap) game.Tap(path);
  // Answers have to be released before settling, or the game would settle without their effects.
  HoldAnswers(false);
  game.Settle();
}

}  // namespace headless

}  // namespace drossmere
