#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "headless/state/City.h"
#include "headless/state/Events.h"
#include "headless/state/Ledger.h"
#include "headless/state/Planes.h"
#include "headless/state/SeekHelp.h"
#include "headless/state/Units.h"
#include "headless/state/Wheels.h"
#include "host/GGameClientMessages.h"
#include "host/RandomUtil.h"
#include "host/Runtimes.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataReward.h"
#include "host/stores/DataSeekHelp.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using StandInTest = GameTest;

TEST_F(StandInTest, ARestartForgetsTheAnswersThatWereUnderWay) {
  game.Show(UI_PVEMAP);
  game.Requests();
  // The answer has to be still under way when the game resets, so it is held before the request is
  // sent.
  HoldAnswers();
  GGameClientMessages::AskBattleground(30000);
  CodeDynamicCommon::ResetGame();
  game.Settle();
  EXPECT_THAT(game.Scenes(), ElementsAre("ResetGame()"));
  // Letting go would now deliver the battleground's answer if the restart had kept it; no scene
  // may follow and the login stays open.
  HoldAnswers(false);
  EXPECT_THAT(game.Scenes(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(LOGIN));
}

// The inner record finishes first and is listed first. Of the 5 troops added, it claims 3 and the
// outer record keeps the other 2.
TEST_F(StandInTest, ARecordWithinAnotherCountsItsChangeOnce) {
  Store<Ledger>() = {.watching = true, .entries = {}};
  Troop& troop = Store<Army>().troops[10000];
  EXPECT_TRUE(Record("outer", false, [&troop] {
    troop.owned += 2;
    Record("inner", false, [&troop] { troop.owned += 3; });
  }));
  // An outer record that changes nothing of its own leaves only the inner one.
  EXPECT_TRUE(Record("only outside", false,
                     [&troop] { Record("only inside", false, [&troop] { --troop.making; }); }));
  using Entry = std::pair<std::string, Holdings>;
  std::vector<Entry> entries;
  for (const auto& [cause, repeat, change] : Store<Ledger>().entries)
    entries.emplace_back(cause, change);
  EXPECT_THAT(entries, ElementsAre(Entry{"inner", {{"troops 10000", 3}}},
                                   Entry{"outer", {{"troops 10000", 2}}},
                                   Entry{"only inside", {{"troops 10000 in the making", -1}}}));
  Store<Ledger>() = {};
}

// The data gives 30000 before 10000, and 20000 is added last. A container sorted by id would list
// 10000, 20000, 30000 instead.
TEST_F(StandInTest, TheCorpsListKeepsTheOrderOfTheData) {
  Store<Army>().troops = {{30000, {.owned = 1}}, {10000, {.owned = 2}}};
  Store<Army>().troops[20000].owned = 3;
  std::vector<int> listed;
  for (const PlayerCorpsInfo& corps : CorpsAttribute::InfoArray()) listed.push_back(corps.TableId);
  EXPECT_THAT(listed, ElementsAre(30000, 10000, 20000));
}

TEST_F(StandInTest, RandomNumbersIncludeBothEnds) {
  std::set<int> drawn;
  // The set drops repeats and sorts. With even odds, the chance that 100 draws miss one of three
  // values is about 3 * (2/3)^100, far below one in a billion.
  for (int draw = 0; draw < 100; ++draw) drawn.insert(RandomUtil::RangeRandom(-1, 1));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
}

TEST_F(StandInTest, AnUnsetStorageCellAddsNothingToTheCoinCap) {
  const BuildingRef& building = Store<City>().buildings.front();
  BuildingLevelRow& row = EditRow<BuildingLevelRow>(LevelRowId(building->TableId, building->Level));
  // What this building adds to the coin cap now, or 0 if its cell stores another item. Taking it
  // off the total leaves the share of the other buildings.
  const int own = row.MaxStore.field1 == ITEM_ID::MONEY ? row.MaxStore.field2 : 0;
  const int others = TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY) - own;
  // `kInvalidInt32` marks an unset number. Summed like a real amount it would distort the cap, so
  // the total must fall back to exactly `others`.
  row.MaxStore = {ITEM_ID::MONEY, kInvalidInt32};
  EXPECT_EQ(TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY), others);
}

// Each refusal reaches the player as the layer's prompt, as a real server's error would.
TEST_F(StandInTest, EveryRefusalIsAPromptThatTheLayerSees) {
  // An id that the requests below must fail to find.
  constexpr int kNone = 999999;
  constexpr int kPlane = 100;
  // Prepares one request for coins with id 5 and one for troops with id 6. Three cases share it:
  // helping with 100 coins while holding none, naming a request that is gone, and giving troops
  // that the player does not own.
  const auto askingForCoins = [] {
    LegionHelp& help = Store<LegionHelp>();
    help.coins = {std::make_shared<HelpRequestInfo>()};
    help.coins.front()->id = 5;
    help.coinsPerHelp = 100;
    help.troops = {std::make_shared<HelpRequestInfo>()};
    help.troops.front()->id = 6;
    help.troops.front()->corpId = kNone;
    SetItem(ITEM_ID::MONEY, 0);
  };
  // `prompt` is only the beginning of the expected text. "110227(" ends in a bracket and so also
  // requires the prompt to carry arguments, while a bare id accepts both forms. Cases without
  // preparation use an empty lambda, as calling an empty `std::function` throws.
  const struct {
    const char* what;
    std::function<void()> state;
    std::function<void()> request;
    const char* prompt;
  } cases[]{
      {"stamina without a drink",
       [] {
         SetItem(ITEM_ID::CP_DRINK, 0);
         // Purchases must remain, so that the missing drink is the reason for the refusal and not
         // the day's limit.
         CounterOf(Counter::StaminaPurchasesLeft).count = 3;
       },
       GGameClientMessages::BuyCpCount, "110227("},
      {"a chapter's stars that are not there", [] {},
       [] { GGameClientMessages::ExchangeAward(kNone, 1); }, "110228"},
      {"attacks without a token",
       [] {
         SetItem(ITEM_ID::PVP_TOKEN, 0);
         // Here too purchases remain, so the refusal is about the token; the next case sets the
         // counter to 0 and gets 110005 instead.
         CounterOf(Counter::PvpPurchasesLeft).count = 3;
       },
       GGameClientMessages::BuyPvpCount, "110227("},
      {"attacks beyond the day's purchases", [] { CounterOf(Counter::PvpPurchasesLeft).count = 0; },
       GGameClientMessages::BuyPvpCount, "110005"},
      {"coins for a mate without coins", askingForCoins,
       [] { GGameClientMessages::OnHelpMoney(5, 0); }, "110000"},
      {"coins for a request that is gone", askingForCoins,
       [] { GGameClientMessages::OnHelpMoney(kNone, 0); }, "110229"},
      {"troops that are not owned", askingForCoins,
       [] { GGameClientMessages::OnHelpCorps(6, 0, kNone); }, "110228"},
      {"using what is not held", [] {}, [] { GGameClientMessages::UseItem(kNone); }, "110229"},
      {"selling what is not held", [] {}, [] { GGameClientMessages::SellItem(kNone, 1); },
       "110229"},
      {"combining what is not held", [] {}, [] { GGameClientMessages::CombineDebris(kNone); },
       "110229"},
      {"war goods that are not sold", [] {}, [] { GGameClientMessages::OnLegionWarShopBuy(kNone); },
       "110229"},
      {"the lucky wheel with no turn left", [] { Store<Wheels>().luckyTurns.clear(); },
       GGameClientMessages::AskTimeRewardBegin, "110228"},
      {"a draw wheel without a draw", [] { Store<Events>().activities.clear(); },
       GGameClientMessages::AskStartActiveReward, "110229"},
      {"the battle's wheel with no prize due", [] { DataReward::Instance().IsPveReward = false; },
       GGameClientMessages::AskStartPveReward, "110228"},
      {"the day's login reward twice", [] { DataReward::Instance().IsTodayGet = true; },
       GGameClientMessages::AskGetReward_Legin, "110228"},
      {"a level reward that is not there", [] {},
       [] { GGameClientMessages::AskGetReward_Level(kNone); }, "110229"},
      {"a mail's attachments that are not there", [] {},
       [] { GGameClientMessages::GetMailItem(kNone); }, "110229"},
      {"the ladder's resets used up",
       [] {
         // Copies the maximum, so the case holds whatever limit the sample data sets.
         CounterOf(Counter::LadderResetsUsed).count = CounterOf(Counter::LadderResetsUsed).max;
       },
       GGameClientMessages::HeroPathReset, "110228"},
      {"recruits that are not offered", [] {}, [] { GGameClientMessages::RecruitCorps(kNone); },
       "110229"},
      {"a hero who is not offered", [] {}, [] { GGameClientMessages::InviteHero(kNone, 0); },
       "110229"},
      {"a ladder box that is not reached", [] {},
       [] { GGameClientMessages::HeroPathOpenBox(kNone); }, "110228"},
      {"a ladder step out of turn", [] {}, [] { GGameClientMessages::HeroPathAttack(kNone); },
       "110228"},
      {"VIP time that is not sold", [] {}, [] { GGameClientMessages::OpenVip(kNone); }, "110229"},
      {"a building that is not there", [] {}, [] { GGameClientMessages::BuildSpeedUp(kNone); },
       "110229"},
      {"a stage that is not there", [] {}, [] { GGameClientMessages::AskBattleground(kNone); },
       "110229"},
      {"a task that is not on the list", [] {}, [] { GGameClientMessages::CompleteTask(kNone); },
       "110229"},
      {"a plane that is not built", [] {}, [] { GGameClientMessages::BuyAirSupport(kNone); },
       "110229"},
      {"a plane that is owned already",
       [] {
         // The table row and the hangar entry share the id, so the plane is found and refused as
         // already owned, with 110228. An id without a plane gets 110229 in the case before.
         EditRow<AirSupportRow>(kPlane).Name = "Hawk";
         Store<Hangar>().planes = {std::make_shared<AirSupportInfo>(AirSupportInfo{kPlane, 1})};
       },
       [] { GGameClientMessages::BuyAirSupport(kPlane); }, "110228"},
      {"a plane that is not owned", [] {}, [] { GGameClientMessages::UpgradeAirSupport(kNone); },
       "110229"},
      {"gold that is not sold", [] {}, [] { GGameClientMessages::OnRecharge("nothing.such"); },
       "110229"},
      {"a share task that is not on the list", [] {},
       [] { GGameClientMessages::FinishAppShareTask(kNone); }, "110229"},
      {"a sweep away from a stage's layout", [] {},
       [] { GGameClientMessages::FastFighting(kNone, 1); }, "110228"},
      {"another opponent for one who is not on the map", [] {},
       [] { GGameClientMessages::ChangePvpMatchPlayerReq(kNone); }, "110214"},
      {"a fire that is not burning", [] {}, [] { GGameClientMessages::OutfirePvpCity(0); },
       "110228"},
  };
  for (const auto& refused : cases) {
    // State is prepared before the prompts are cleared, so that nothing it raises is taken for the
    // refusal.
    refused.state();
    // Prompts left by the case before must not count for this one, so plain ones are dismissed and
    // the list is read out before the request is sent.
    Host().prompts.DismissPlain();
    game.Prompts();
    refused.request();
    game.Settle();
    // Exactly one prompt is allowed, so a second message fails as well. The expectation does not
    // stop the loop, and `what` tells which case failed.
    EXPECT_THAT(game.Prompts(), ElementsAre(testing::StartsWith(refused.prompt))) << refused.what;
  }
}

}  // namespace

}  // namespace drossmere::headless
