/*
 * Checks how held server answers are released, lost or forgotten. Requests sent while answers are
 * held wait in a list, and each one's callback leaves a remark only when its answer is let
 * through.
 */
#include "headless/server/Server.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using NetworkTest = GameTest;

TEST_F(NetworkTest, ReleasesHeldAnswersOneAtATimeInAnyOrderAndLosesOthers) {
  HoldAnswers();
  Send("First()", [] { Remark("first"); });
  Send("Second()", [] { Remark("second"); });
  Send("Third()", [] { Remark("third"); });
  EXPECT_THAT(game.Requests(), ElementsAre("First()", "Second()", "Third()"));
  EXPECT_THAT(game.HeldAnswers(), ElementsAre("First()", "Second()", "Third()"));

  // Indices count the answers still held. Taking 2 leaves First and Second, and losing 0 leaves
  // Second alone, so 1 is then out of range.
  game.ReleaseAnswer(2);
  EXPECT_THAT(game.Remarks(), ElementsAre("third"));
  game.LoseAnswer(0);
  EXPECT_THAT(game.Remarks(), IsEmpty());
  EXPECT_THAT(game.HeldAnswers(), ElementsAre("Second()"));
  EXPECT_THROW(game.ReleaseAnswer(1), CommandError);
  EXPECT_THROW(game.LoseAnswer(1), CommandError);

  // Ending the hold delivers what is left, here only Second, and leaves the list empty.
  HoldAnswers(false);
  EXPECT_THAT(game.Remarks(), ElementsAre("second"));
  EXPECT_THAT(game.HeldAnswers(), IsEmpty());
  EXPECT_THROW(game.ReleaseAnswer(0), CommandError);
}

// An answer to a request of the city, such as a visit, loaded the city again over the login scene.
TEST_F(NetworkTest, TheLoginSceneForgetsTheAnswersOfTheSessionBefore) {
  HoldAnswers();
  Send("VisitPlayer(20871)", [] { Remark("visited"); });
  game.Show(REGISTERUI);
  // The visit's answer would arrive here, had showing the login scene not dropped it.
  HoldAnswers(false);
  EXPECT_THAT(game.Remarks(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(REGISTERUI));
  game.Requests();
}

}  // namespace

}  // namespace drossmere::headless
