#include <set>
#include <vector>

#include "headless/state/City.h"
#include "headless/state/Units.h"
#include "host/GGameClientMessages.h"
#include "host/RandomUtil.h"
#include "host/Runtimes.h"
#include "host/stores/CorpsAttribute.h"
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

TEST_F(StandInTest, TheCorpsListKeepsTheOrderOfTheData) {
  Store<Army>().troops = {{30000, {.owned = 1}}, {10000, {.owned = 2}}};
  Store<Army>().troops[20000].owned = 3;
  std::vector<int> listed;
  for (const PlayerCorpsInfo& corps : CorpsAttribute::InfoArray()) listed.push_back(corps.TableId);
  EXPECT_THAT(listed, ElementsAre(30000, 10000, 20000));
}

TEST_F(StandInTest, RandomNumbersIncludeBothEnds) {
  std::set<int> drawn;
  for (int draw = 0; draw < 100; ++draw) drawn.insert(RandomUtil::RangeRandom(-1, 1));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
}

TEST_F(StandInTest, AnUnsetStorageCellAddsNothingToTheCoinCap) {
  const BuildingRef& building = Store<City>().buildings.front();
  BuildingLevelRow& row = EditRow<BuildingLevelRow>(LevelRowId(building->TableId, building->Level));
  const int own = row.MaxStore.field1 == ITEM_ID::MONEY ? row.MaxStore.field2 : 0;
  const int others = TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY) - own;
  row.MaxStore = {ITEM_ID::MONEY, kInvalidInt32};
  EXPECT_EQ(TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY), others);
}

}  // namespace

}  // namespace drossmere::headless
