/*
 * Plays the factory window as a player would and checks the queue, the money, the arrivals and the
 * prompts that result. The fixture writes table rows and player state first, tests adjust them
 * where they need other figures, and OpenFactory then reaches the window through the building's
 * own menu. Taps and holds on the cards change the queue, Wait lets game time pass, and the
 * outcome is read back from labels, bars and the stores. Most expected numbers can be worked out
 * from the fixture's rows, so a change there shifts many tests at once.
 */
#include "UI/Factory/Factory.h"
#include "headless/server/Buildings.h"
#include "headless/state/City.h"
#include "headless/state/Units.h"
#include "host/stores/CorpsAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kKind = 77;
constexpr int kScouts = 710000;
constexpr int kGunners = 720000;
constexpr const char* kScoutCard = "Panel/Grid/Item_0000710000";
constexpr const char* kScoutMinus = "Panel/Grid/Item_0000710000/Number/Subtract";
constexpr const char* kGunnerCard = "Panel/Grid/Item_0000720000";
constexpr const char* kGunnerMinus = "Panel/Grid/Item_0000720000/Number/Subtract";
constexpr const char* kQueue = "Panel/ProgressBar/Label";
constexpr const char* kQueueBar = "Panel/ProgressBar/ProgressBar";
constexpr const char* kMarker = "Panel/MarkSlider";
constexpr const char* kFinish = "Panel/SpeedUpButton";
constexpr const char* kTitle = "Panel/WindowBg/Title";

/// Long enough for three repeats and too short for a fourth.
constexpr double kThreeRepeats = 0.48;

/// The city's only building is a factory with ten places. Scouts take 20 seconds, gunners 40 and
/// player level 8; either costs 100 coins.
class FactoryTest : public GameTest {
 protected:
  FactoryTest() {
    // Members are initialised before this body, so AddBuilding has already put the factory in the
    // city. Replacing the list drops the sample buildings, which leaves the switch arrows nowhere
    // to go.
    Store<City>().buildings = {factory};
    EditRow<BuildingRow>(kKind).Type = BUILDTYPE::Factory;
    level.Name = "Camp";
    level.Max = 10;
    level.MaxStore = {ITEM_ID::MONEY, 4000};
    // Gunners stand before scouts although their id is higher, which lets a test tell the cards'
    // id order from the order of this list. ModelPos and ModelSocal are matched to it by index:
    // the first place is the gunners', the second the scouts'.
    level.Corps = {kGunners, kScouts};
    level.ModelPos = {{100, -60, 5}, {-100, -50, 0}};
    level.ModelSocal = {{30, 35, 1}, {45, 50, 1}};
    AddType(kScouts, 1);
    AddType(kGunners, 2);
    EditRow<CorpsRow>(kGunners).UpgradePlayerLv = 8;
    Store<Army>().troops = {{kScouts, {.owned = 5}}};
    CounterOf(Counter::Population).max = 50;
    SetItem(ITEM_ID::MONEY, 1000);
    player.Level = 10;
  }

  // The figures go into the row after the base id. The base row is only made to exist here, and
  // the constructor sets the gunners' player level on it. `population` is also the x of
  // FactorySlidePos, so the marker's position tells whom it stands over: 1 for scouts, 2 for
  // gunners.
  static void AddType(int baseId, int population) {
    EditRow<CorpsRow>(baseId);
    CorpsRow& row = EditRow<CorpsRow>(baseId + 1);
    row.Name = row.Image = baseId == kScouts ? "scouts" : "gunners";
    row.Population = population;
    row.NeedResource = {ITEM_ID::MONEY, 100};
    row.File = "Art/Model/Corps/Riflemen";
    row.colour = {10, 20, 30};
    row.ShadowModel = "Art/Model/Corps/Shadow";
    row.FactoryShadowScale = {60, 30};
    row.FactoryShadowPos = {7, -90};
    row.FactorySlidePos = {population, -130};
  }

  void OpenFactory() {
    SelectBuilding(factory);
    game.Tap("UI_WORKING:Panel/Grid/Button3");
  }

  // One text for each card in the cards' order, scouts first; a type with nothing queued gives an
  // empty string.
  Strings Queued() const { return game.Column("Panel/Grid", "Number/Count/Label"); }
  std::string Owned(int baseId) const {
    return game.Text(Join("Panel/Soldiers/Count_", baseId, "/Label"));
  }

  const BuildingRef factory = AddBuilding(kKind);
  BuildingLevelRow& level = EditRow<BuildingLevelRow>(LevelRowId(kKind, 1));
};

TEST_F(FactoryTest, ShowsCardsInIdOrderAndModelsWhereTheLevelPutsThem) {
  SetBuff(PASSIVEBUFF_TYPE::CORPS_OUT_MONEY, 10);
  Store<Army>().troops[kScouts].advanceLevels = 1;
  OpenFactory();
  EXPECT_EQ(game.Text(kTitle), "Camp");
  EXPECT_EQ(game.Text("UI_NEWFACTORY:Panel/Money/money_label"), "1000");
  // 1000 coins of the 4000 that MaxStore allows.
  EXPECT_EQ(game.Fill("UI_NEWFACTORY:Panel/Money/Bar"), 0.25);
  // Five scouts take one place each of the population of 50.
  EXPECT_EQ(game.Text("Panel/Vit/Vit_label"), "5/50");
  EXPECT_EQ(game.Text(kQueue), "0/10");
  EXPECT_EQ(game.Text("Panel/Time"), "");

  EXPECT_THAT(game.Column("Panel/Grid", "Icon"), ElementsAre("scouts", "gunners"));
  EXPECT_THAT(game.Column("Panel/Grid", "People/Label"), ElementsAre("1", "2"));
  // The buff of 10 percent takes 10 off both prices of 100.
  EXPECT_THAT(game.Column("Panel/Grid", "Money/Number"), ElementsAre("90", "90"));
  EXPECT_EQ(game.LookOf(Join(kScoutCard, "/bg")).color, Color::Rgb(225, 211, 101));
  EXPECT_FALSE(game.IsShown(kScoutMinus));

  const Look& model = game.LookOf("Panel/Soldiers/Model_720000");
  EXPECT_EQ(model.position, Vector3(100, -60, 5));
  EXPECT_EQ(model.scale, Vector3(30, 35, 40));
  EXPECT_EQ(model.color, Color::Rgb(10, 20, 30));
  EXPECT_EQ(game.LookOf("Panel/Soldiers/Shadow720000").position, Vector3(7, -90));
  EXPECT_EQ(game.LookOf("Panel/Soldiers/Shadow720000").scale, Vector3(60, 30, 1));
  EXPECT_EQ(game.LookOf("Panel/Soldiers/Count_720000").position, Vector3(110, 160));
  EXPECT_EQ(Owned(kScouts), "5");

  game.Tap("Panel/Soldiers/Model_720000");
  EXPECT_EQ(game.Text("UI_CORPSINFO:Panel/Bg/Title/TitleText"), "gunners");
}

TEST_F(FactoryTest, ATapEditsOneUnitAndAHoldRepeatsWithoutItsClick) {
  OpenFactory();
  // This short hold accounts for one unit, the next hold for three and the two taps for one each:
  // 1 + 3 + 1 + 1 = 6. A hold that also counted as a click on release would give more.
  game.Hold(kScoutCard, 0.18);
  EXPECT_THAT(Queued(), ElementsAre("1", ""));
  game.Hold(kScoutCard, kThreeRepeats);
  game.Tap(kScoutCard);
  game.Tap(kScoutCard);
  game.Wait(1);
  EXPECT_THAT(Queued(), ElementsAre("6", ""));
  EXPECT_EQ(game.Fill(kQueueBar), 0.6);
  // Coins are taken as units are queued, 6 x 100 here, and no time needs to pass for it.
  EXPECT_EQ(player.Money(), 400);

  // The tap takes back one unit and the hold three, so 6 goes down to 2.
  game.Tap(kScoutMinus);
  game.Hold(kScoutMinus, kThreeRepeats);
  EXPECT_EQ(game.Text(kQueue), "2/10");
  // The hold lasts longer than the two remaining units need, so it also shows that repeats stop at
  // an empty queue. The refund below is the full 600.
  game.Hold(kScoutMinus, 1);
  EXPECT_THAT(Queued(), ElementsAre("", ""));
  EXPECT_FALSE(game.IsShown(kMarker));
  EXPECT_EQ(player.Money(), 1000);
  EXPECT_EQ(CorpsAttribute::GetCorpsAndMakingCount(kScouts), 5);
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(FactoryTest, UnitsArriveInTurnWhileTheMarkerFollowsThem) {
  OpenFactory();
  for (const char* card : {kGunnerCard, kScoutCard, kGunnerCard}) game.Tap(card);
  // Leaves a gunner in training and a scout behind it, 40 + 20 = 60 seconds in all, of which 50
  // remain after the wait.
  game.Tap(kGunnerMinus);
  game.Wait(10);
  EXPECT_EQ(game.Text("Panel/Time"), "00:00:50");
  EXPECT_EQ(game.LookOf(kMarker).position, Vector3(2, -130));
  // 10 of the gunner's 40 seconds have passed.
  EXPECT_NEAR(game.Fill(kMarker), 0.25, 0.01);

  // At 41 seconds the gunner is one second past its end, and the marker has moved over to the
  // scout.
  game.Wait(31);
  EXPECT_EQ(Owned(kGunners), "1");
  EXPECT_THAT(Queued(), ElementsAre("1", ""));
  EXPECT_EQ(game.LookOf(kMarker).position, Vector3(1, -130));

  game.Wait(20);
  EXPECT_EQ(Owned(kScouts), "6");
  EXPECT_EQ(game.Text(kQueue), "0/10");
  EXPECT_FALSE(game.IsShown(kMarker));
  EXPECT_EQ(game.Text("Panel/Vit/Vit_label"), "5/50") << "only a fill writes the top bar";
}

TEST_F(FactoryTest, TheBuildingsBonusShortensEachUnit) {
  // Type 0 takes a share in ten-thousandths: 2500 turns 20 seconds into 15. Type 1 takes whole
  // seconds: 8 turns 20 into 12.
  const struct { int type, timer, seconds; } bonuses[]{{0, 2500, 15}, {1, 8, 12}};
  OpenFactory();
  for (const auto [type, timer, seconds] : bonuses) {
    level.TimerType = type;
    level.Timer = timer;
    game.Tap(kScoutCard);
    game.Tap(kScoutCard);
    // One second before the second scout is due, exactly one must still be queued; two seconds
    // later none may be.
    game.Wait(2 * seconds - 1);
    EXPECT_EQ(game.Text(kQueue), "1/10");
    game.Wait(2);
    EXPECT_EQ(game.Text(kQueue), "0/10");
  }

  // The timer type is still 1 from the last round, so 60 seconds come off a time of 20. The scout
  // is the fifth trained here, on top of the five owned.
  level.Timer = 60;
  game.Tap(kScoutCard);
  game.Wait(0.1);
  EXPECT_EQ(Owned(kScouts), "10") << "a bonus above the time trains at once";
}

TEST_F(FactoryTest, ABeginnerStopsAtEighteenUnitsButMayTakeThemBack) {
  player.Level = 9;
  Store<Army>().troops[kScouts].owned = 16;
  OpenFactory();
  // 16 owned leave room for two more below the limit of 18. The long hold fills that room and then
  // prompts once, not at each further repeat.
  game.Hold(kScoutCard, 1);
  EXPECT_THAT(game.Prompts(), ElementsAre("700001"));
  game.Tap(kScoutCard);
  EXPECT_THAT(game.Prompts(), ElementsAre("700001"));
  EXPECT_EQ(game.Text(kQueue), "2/10");
  game.Tap(kScoutMinus);
  EXPECT_EQ(game.Text(kQueue), "1/10");

  player.Level = 10;
  // At level 10 the limit no longer applies: 16 owned and 4 queued make 20.
  game.Hold(kScoutCard, kThreeRepeats);
  EXPECT_EQ(game.Text(kQueue), "4/10");
}

TEST_F(FactoryTest, ALockedTypeIsPaleAndQueuesNothing) {
  player.Level = 7;
  OpenFactory();
  EXPECT_THAT(game.Column("Panel/Grid", "TopImage/Label"), ElementsAre("", "Lv:8"));
  EXPECT_FALSE(game.IsShown(Join(kGunnerCard, "/Number")));
  EXPECT_EQ(game.LookOf("Panel/Soldiers/Model_720000").color, kWhite);
  // Zero seconds stands for a quick touch and one second for a long hold; either gives a single
  // prompt.
  for (const double seconds : {0.0, 1.0}) {
    game.Hold(kGunnerCard, seconds);
    EXPECT_THAT(game.Prompts(), ElementsAre("110100(8)"));
    EXPECT_EQ(game.Text(kQueue), "0/10");
  }
}

TEST_F(FactoryTest, AFullQueueOrPopulationRefusesMore) {
  level.Max = 2;
  CounterOf(Counter::Population).max = 8;
  OpenFactory();
  // Five scouts and one gunner fill 7 of 8 places, so a second gunner fails on population while
  // the queue still has room.
  game.Hold(kGunnerCard, 1);
  EXPECT_THAT(game.Prompts(), ElementsAre("110207"));
  // The first scout fits and fills both limits, 8 of 8 places and 2 of 2 in the queue. The prompt
  // for the next one differs from the gunner's, so a full queue is reported ahead of a full
  // population.
  game.Hold(kScoutCard, 1);
  EXPECT_THAT(game.Prompts(), ElementsAre("110206"));
  EXPECT_THAT(Queued(), ElementsAre("1", "1"));
}

TEST_F(FactoryTest, ABoughtShortfallQueuesOneUnitAfterATapAndNoneAfterAHold) {
  SetItem(ITEM_ID::MONEY, 40);
  OpenFactory();
  game.Tap(kScoutCard);
  EXPECT_EQ(game.Text(kQueue), "0/10");
  // The 40 coins fall 60 short of a scout. Accepting the purchase carries on with the tapped unit,
  // whereas after the hold below the same answer buys coins and queues nothing.
  game.Yes();
  EXPECT_EQ(game.Text(kQueue), "1/10");

  game.Hold(kScoutCard, 1);
  game.Yes();
  EXPECT_EQ(game.Text(kQueue), "1/10");
}

TEST_F(FactoryTest, FinishingNowEmptiesTheQueueAndTheUnitsStillArrive) {
  SetItem(ITEM_ID::GOLD, 1);
  OpenFactory();
  // With nothing queued the button must not even ask.
  game.Tap(kFinish);
  EXPECT_THAT(game.Prompts(), IsEmpty());

  for (const char* card : {kGunnerCard, kScoutCard, kGunnerCard}) game.Tap(card);
  game.Tap(kFinish);
  EXPECT_THAT(game.Prompts(), ElementsAre("10000(2 Gold)"));
  game.No();
  game.Tap(kFinish);
  // The first Yes accepts the price of 2 gold, the second buys the one gold that is missing. The
  // player has to tap the button again to spend it.
  game.Yes();
  game.Yes();
  EXPECT_THAT(game.Requests(), IsEmpty()) << "the bought shortfall is not retried";
  EXPECT_EQ(game.Text(kQueue), "3/10");

  // With the answer held back, the queue is seen to empty when the request leaves, while the units
  // arrive only with the answer.
  HoldAnswers();
  game.Tap(kFinish);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(Call("FastFinished", factory->BuildId)));
  EXPECT_EQ(game.Text(kQueue), "0/10");
  HoldAnswers(false);
  EXPECT_EQ(Owned(kScouts), "6");
  EXPECT_EQ(Owned(kGunners), "2");
  EXPECT_EQ(player.Gold(), 0);
  EXPECT_FALSE(game.IsShown(kMarker));

  // The finished units must not linger in the count, so a new scout shows as 1.
  game.Tap(kScoutCard);
  game.Wait(1);
  EXPECT_THAT(Queued(), ElementsAre("1", ""));
}

TEST_F(FactoryTest, FinishingNowCostsWhatWasCheckedJustAboveAWholeMinute) {
  SetItem(ITEM_ID::GOLD, 1);
  OpenFactory();
  game.Tap(kGunnerCard);
  game.Tap(kGunnerCard);
  // Leaves 60.5 seconds, which cost 1 gold. Only one gold is owned, so a charge of 2 would open a
  // purchase instead of delivering the gunners.
  game.Wait(factory->OperateSurplusTime() - 60.5);
  game.Tap(kFinish);
  game.Yes();
  EXPECT_THAT(game.Prompts(), ElementsAre("10000(1 Gold)"));
  EXPECT_EQ(Owned(kGunners), "2");
}

TEST_F(FactoryTest, TheArrowsFadeToAnotherFactoryIfThereIsOne) {
  OpenFactory();
  EXPECT_FALSE(game.IsShown("Panel/SwitchBuild/Right"));
  game.Tap(kScoutCard);
  game.Tap("Panel/CloseButton");

  // Only the name is set for level 2, so the fort shows no models and a capacity of 0.
  EditRow<BuildingLevelRow>(LevelRowId(kKind, 2)).Name = "Fort";
  const BuildingRef fort = AddBuilding(kKind);
  fort->Level = 2;
  OpenFactory();
  game.Tap("Panel/SwitchBuild/Right");
  // The old title stays until the fade has run; the new factory is filled in only after it.
  EXPECT_EQ(game.Text(kTitle), "Camp");
  game.Wait(0.1);
  EXPECT_EQ(game.Text(kTitle), "Fort");
  EXPECT_EQ(game.LookOf(kTitle).color, kWhite);
  EXPECT_THAT(game.Rows("Panel/Soldiers"), IsEmpty());
  EXPECT_EQ(game.Text("Panel/Time"), "");
  EXPECT_EQ(game.Text(kQueue), "0/0");
  // The camp's one scout out of ten places gave 0.1.
  EXPECT_EQ(game.Fill(kQueueBar), 0.1) << "no capacity leaves the bar as it was";

  // The city changes while the arrow is still on screen. With no other factory left, the tap must
  // not start a fade.
  Store<City>().buildings = {fort};
  game.Tap("Panel/SwitchBuild/Left");
  EXPECT_EQ(game.TweenOf(kTitle, TweenKind::Alpha), nullptr);
}

TEST_F(FactoryTest, AModelWithoutFileOrPlaceIsLeftOutAndItsCardStays) {
  EditRow<CorpsRow>(kGunners + 1).File = "Art/Model/Corps/Lost";
  // Each type loses its model for a different reason: the gunners have no file, and the scouts,
  // second in Corps, have no second place.
  level.ModelPos.pop_back();
  OpenFactory();
  EXPECT_THAT(game.Rows("Panel/Soldiers"), IsEmpty());

  game.Tap(kScoutCard);
  EXPECT_THAT(Queued(), ElementsAre("1", ""));
  game.Wait(21);
  // Read from the store, as the count label beside the model is missing too.
  EXPECT_EQ(CorpsAttribute::GetCorpsNumber(kScouts), 6);
}

TEST_F(FactoryTest, AUnitWithoutARowHidesTheMarker) {
  OpenFactory();
  game.Tap(kScoutCard);
  ASSERT_TRUE(game.IsShown(kMarker));
  // No row has this id. The countdown is called directly so that the window meets the id before
  // the queue moves on.
  factory->CurrentOperateID = kScouts + 99;
  Get<Factory>().UpdateCountDown();
  EXPECT_FALSE(game.IsShown(kMarker));
}

}  // namespace

}  // namespace drossmere::headless
