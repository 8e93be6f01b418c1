#include "headless/server/Server.h"
#include "headless/state/Heroes.h"
#include "host/tables/Medals.h"
#include "host/tables/Units.h"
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

  game.ReleaseAnswer(2);
  EXPECT_THAT(game.Remarks(), ElementsAre("third"));
  game.LoseAnswer(0);
  EXPECT_THAT(game.Remarks(), IsEmpty());
  EXPECT_THAT(game.HeldAnswers(), ElementsAre("Second()"));
  EXPECT_THROW(game.ReleaseAnswer(1), CommandError);
  EXPECT_THROW(game.LoseAnswer(1), CommandError);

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
  HoldAnswers(false);
  EXPECT_THAT(game.Remarks(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(REGISTERUI));
  game.Requests();
}

// The medal hall shows a free medal open once the player's level reaches it, and its window needs
// the hero's record of it.
TEST_F(NetworkTest, AHeroHoldsTheFreeMedalsThatThePlayersLevelReaches) {
  constexpr int kFree = 10000;  // From level 5.
  constexpr int kPriced = 20000;
  player.Level = TableManager::TableMedalAttribute().GetElement(kFree)->openLev - 1;
  const HeroRow* newcomer = nullptr;
  for (const HeroRow& row : TableManager::TableHero().Datas()) {
    if (!DataHero::Instance().GetHeroByTableId(row.index)) newcomer = &row;
  }
  ASSERT_TRUE(newcomer);

  const HeroRef joined = AddHero(newcomer->index);
  EXPECT_FALSE(joined->GetMedalInfo(kFree));
  game.Cause("level-up");
  ASSERT_TRUE(joined->GetMedalInfo(kFree));
  EXPECT_EQ(joined->GetMedalInfo(kFree)->Level, 1);
  EXPECT_FALSE(joined->GetMedalInfo(kPriced));
}

}  // namespace

}  // namespace drossmere::headless
