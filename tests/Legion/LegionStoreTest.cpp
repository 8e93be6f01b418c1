/*
 * Checks that the client starts with only a count of the legion's members, gets their list through
 * a LegionPeoples request that takes effect once the game has settled, and then tells the post of
 * each player asked about.
 */
#include "headless/state/Legion.h"
#include "host/GGameClientMessages.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

class LegionStoreTest : public GameTest {
 protected:
  DataLegion& legion = DataLegion::Instance();
};

TEST_F(LegionStoreTest, TheMembersArriveWhenAskedForAndEachHasAPost) {
  EXPECT_THAT(legion.GetTidyPeoples(), IsEmpty());
  // The count is known before the list is, so an empty list does not mean an empty legion.
  EXPECT_EQ(legion.PeopleCount, 12);
  GGameClientMessages::LegionPeoples();
  game.Settle();
  ASSERT_EQ(legion.GetTidyPeoples().size(), 12U);
  EXPECT_EQ(legion.GetTidyPeoples().front()->Name, "Corwin Ashdown");

  EXPECT_EQ(legion.GetPlayerPost(30501), LegionPost::Leader);
  EXPECT_EQ(legion.GetPlayerPost(player.PlayerId), LegionPost::Officer);
  EXPECT_EQ(legion.GetPlayerPost(30877), LegionPost::Elite);
  EXPECT_EQ(legion.GetPlayerPost(31733), LegionPost::Member);
  // Somebody outside the legion holds no right.
  EXPECT_EQ(legion.GetPlayerPost(99999), LegionPost::Member);
}

class NoLegionStoreTest : public GameTest {
 protected:
  // The "new" start state has a player outside any legion.
  NoLegionStoreTest() : GameTest("new") {}
};

TEST_F(NoLegionStoreTest, APlayerWithoutALegionGetsNoMembers) {
  EXPECT_FALSE(DataLegion::Instance().InLegion());
  GGameClientMessages::LegionPeoples();
  game.Settle();
  EXPECT_THAT(DataLegion::Instance().GetTidyPeoples(), IsEmpty());
  EXPECT_EQ(DataLegion::Instance().GetPlayerPost(player.PlayerId), LegionPost::Member);
}

}  // namespace

}  // namespace drossmere::headless
