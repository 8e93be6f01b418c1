#include "host/GGameClientMessages.h"
#include "host/Runtimes.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using StandInTest = GameTest;

TEST_F(StandInTest, ARestartForgetsTheAnswersThatWereUnderWay) {
  game.Show(UI_PVEMAP);
  game.Requests();
  HoldAnswers();
  GGameClientMessages::AskBattleground(30000);
  CodeDynamicCommon::ResetGame();
  game.Settle();
  EXPECT_THAT(game.Scenes(), ElementsAre("ResetGame()"));
  HoldAnswers(false);
  EXPECT_THAT(game.Scenes(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(LOGIN));
}

}  // namespace

}  // namespace drossmere::headless
