/*
 * Drives the battle screen by its widgets and checks what it shows and which requests it sends. A
 * test fills the stores, calls Load, deploys units by command or by tapping cells, starts the
 * fight and reads texts, colours, fills and visibility by widget path. The player, the stores and
 * the battle singleton are shared with the screen, so what the screen reads at opening has to be
 * set before Load. Reading the journal's prompts or requests empties that list, so each check sees
 * what came since the one before.
 */
#include "headless/state/Planes.h"
#include "host/StateStorage.h"
#include "tests/FIGHTING_MAINUI/BattleTest.h"

namespace drossmere::headless {

namespace {

using enum FIGHTING_TYPE;

// Roots of the two portraits: the player's side on the left, the opponent's on the right.
const std::string kOwn = "TopLeft/Corvel/Left/";
const std::string kEnemy = "TopRight/Corvel/Right/";

// Adds ways to fill the army and the hangar, and a reader for the unit grid.
class FightMainCommonTest : public BattleTest {
 protected:
  /// Corps types 1 to `count`, each with as many units as its number.
  static void OwnCorpsTypes(int count) {
    // Drops the riflemen and tanks of the base fixture, so a count of 0 really leaves an empty
    // army.
    Store<Army>().troops.clear();
    for (int type = 1; type <= count; ++type) {
      // A corps row's id is the type's id plus the level: type 3 at level 1 is row 30001, with the
      // picture "corps3".
      EditRow<CorpsRow>(type * kCorpsIdStep + 1).Image = Join("corps", type);
      // The amount equals the type's number, so the Number of a cell also tells which type the
      // cell stands for.
      Store<Army>().troops[type * kCorpsIdStep].owned = type;
    }
  }

  static void OwnTwoPlanes() {
    // Plane 100 has level 3 and plane 200 level 1. Their rows are found by id plus level, hence
    // 103 and 201 below.
    Store<Hangar>().planes = {std::make_shared<AirSupportInfo>(AirSupportInfo{100, 3, true}),
                              std::make_shared<AirSupportInfo>(AirSupportInfo{200, 1, true})};
    AirSupportRow& hawk = EditRow<AirSupportRow>(103);
    hawk.Name = "Hawk";
    hawk.Icon = "hawk";
    hawk.CoolDown = 10;
    EditRow<AirSupportRow>(201).Name = "Owl";
  }

  // The values of one child of each cell on the page now shown, in the order of the cells.
  Strings Cells(std::string_view child) const { return game.Column(kBefore + "Grid", child); }
};

// Seven units need no second page, so there is no button. Fifteen make pages of 7, 7 and 1, and
// the button goes round.
TEST_F(FightMainCommonTest, SevenUnitsFillAPageAndTheLastPageLeadsToTheFirst) {
  OwnCorpsTypes(7);
  Load();
  EXPECT_EQ(Cells("Number").size(), 7U);
  EXPECT_FALSE(game.IsShown(kBefore + "nextpage"));

  OwnCorpsTypes(15);
  Load();
  // Load shows the first page, so the first tap already leads to 8 to 14, and the third one wraps
  // to the start.
  for (const Strings& page : {Strings{"8", "9", "10", "11", "12", "13", "14"}, Strings{"15"},
                              Strings{"1", "2", "3", "4", "5", "6", "7"}}) {
    game.Tap(kBefore + "nextpage");
    EXPECT_EQ(Cells("Number"), page);
  }
}

// By table id the list runs 10000, 20000, 25000, 30000 to 70000, 95000, 95000. The first seven end
// at 60000, and within that page hero 25000 moves to the front. Sorting the heroes first before
// cutting would put both heroes 95000 on the first page as well.
TEST_F(FightMainCommonTest, PagesAreCutByTableIdAndThenPutTheHeroesFirst) {
  OwnCorpsTypes(7);
  EditRow<HeroRow>(25000).Head = {"early"};
  EditRow<HeroRow>(95000).Head = {"late"};
  Own(25000);
  Own(95000);
  Load({.type = PATH_OF_HERO, .invitedHero = 95000});
  EXPECT_THAT(Cells("Image"),
              ElementsAre("early", "corps1", "corps2", "corps3", "corps4", "corps5", "corps6"));

  // The own and the invited hero share an id, and each has a cell.
  game.Tap(kBefore + "nextpage");
  // Hero cells are named by a running number instead of the table id, as two heroes with the same
  // id would otherwise clash. The heroes again stand before corps 70000.
  EXPECT_THAT(game.Rows(kBefore + "Grid"), ElementsAre("0", "1", "20000070000"));
  EXPECT_TRUE(game.IsShown(kBefore + "Grid/0/Friend"));
  EXPECT_FALSE(game.IsShown(kBefore + "Grid/1/Friend"));
  // The second tap on cell 0 adds nothing, because the invited hero is already on the field. Three
  // taps therefore give two creatures, in the order of the taps.
  for (const char* cell : {"0", "0", "1"}) game.Tap(kBefore + "Grid/" + cell);
  ASSERT_EQ(battle.LeftCorps.Creatures.size(), 2U);
  EXPECT_TRUE(battle.LeftCorps.Creatures[0].Unit.IsInvite);
  EXPECT_FALSE(battle.LeftCorps.Creatures[1].Unit.IsInvite);
}

TEST_F(FightMainCommonTest, CellsCountWhatIsLeftAndMarkAdvancedCorps) {
  // Must come before Load, which draws the cells: an advanced corps gets a tinted background, the
  // others a white one.
  Store<Army>().troops[kTanks].advanceLevels = 1;
  Load();
  EXPECT_EQ(game.LookOf(kBefore + "Grid/20000010000/Background").color, kWhite);
  EXPECT_EQ(game.LookOf(kBefore + "Grid/20000060000/Background").color, Color::Rgb(225, 211, 101));

  game.Cause("deploy 60000");
  game.Cause("deploy 60000");
  // Two tanks are owned, so the third order is refused. The tanks' cell stays in the grid at 2 - 2
  // = 0.
  EXPECT_THROW(game.Cause("deploy 60000"), CommandError);
  EXPECT_THAT(Cells("Number"), ElementsAre("5", "0"));
  // Clearing the field gives both tanks back to the count.
  game.Tap(kLineup + "bg/clear");
  EXPECT_THAT(Cells("Number"), ElementsAre("5", "2"));
}

TEST_F(FightMainCommonTest, AnEmptyListKeepsNothingOfTheLastBattle) {
  OwnCorpsTypes(8);
  Load();
  // Leaves the screen on its second page, where an index kept from this battle would point past
  // the end of the next list.
  game.Tap(kBefore + "nextpage");

  OwnCorpsTypes(0);
  Load();
  // Called by hand because it works on the cells, of which there are none now. It must cope with
  // that and not refresh cells of the battle before.
  screen.UpdateNumber();
  EXPECT_THAT(Cells("Number"), IsEmpty());
  EXPECT_FALSE(game.IsShown(kBefore + "nextpage"));
}

// The kinds differ in the request they send, and FIRST_FIGHTING and TEACH start without any. With
// no unit on the field, the start button sends nothing in any of these kinds.
TEST_F(FightMainCommonTest, EachKindStartsInItsOwnWayOnceAUnitIsDeployed) {
  const struct {
    FIGHTING_TYPE type;
    Strings requests;
  } cases[]{
      {PVE, {"AskStartAttackPve()"}},
      {PVP, {"AskStartAttackPvp()"}},
      {FAST_FIGHTING, {"FastFighting(12, 10)"}},
      {FIRST_FIGHTING, {}},
      {TEACH, {}},
      {PATH_OF_HERO, {"AskStartAttackHeroPath()"}},
      {WANTED, {"OnBeginWanted()"}},
      {LEGION_WAR, {"OnLegionStartAttack()"}},
  };
  for (const auto& [type, requests] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    Load({.type = type, .instanceId = 12});
    game.Tap(kLineup + "start");
    EXPECT_THAT(game.Requests(), IsEmpty());

    game.Cause("deploy");
    game.Tap(kLineup + "start");
    EXPECT_EQ(game.Requests(), requests);
    // A sweep has no fight to watch: its result window opens over the deployment, which stays
    // visible. The other kinds swap the deployment for the battle controls.
    const bool isSweep = type == FAST_FIGHTING;
    EXPECT_EQ(game.IsOpen(UI_FASTFIGHTING_RESULT), isSweep);
    EXPECT_EQ(game.IsShown(kAfter + "jiasu"), !isSweep);
    EXPECT_EQ(game.IsShown(kLineup + "start"), isSweep);
    EXPECT_EQ(game.IsShown(kBefore + "Grid"), isSweep);
  }
}

TEST_F(FightMainCommonTest, ASecondStartClickAsksAgainAndALateAnswerStartsNothing) {
  Load();
  game.Cause("deploy");
  // Without this the first answer would start the fight, and there would be no second click to
  // test.
  HoldAnswers();
  game.Tap(kLineup + "start");
  game.Tap(kLineup + "start");
  EXPECT_THAT(game.Requests(), ElementsAre("AskStartAttackPve()", "AskStartAttackPve()"));

  // Quits while both answers are outstanding. They are then released and delivered, and the timer
  // has to stay over because the battle they belong to is gone.
  game.Tap(kLineup + "tuichu");
  HoldAnswers(false);
  game.Settle();
  EXPECT_TRUE(battle.Timer.IsOver());
}

TEST_F(FightMainCommonTest, ABeginnerIsWarnedOnceOfTroopsLeftBehind) {
  player.Level = 9;
  // Two riflemen are ready and one tank is still being made, which are the two reasons for a
  // warning.
  Store<Army>().troops = {{kRiflemen, {.owned = 2}}, {kTanks, {.making = 1}}};
  EditRow<CorpsRow>(kRiflemen + 1).Name = "Riflemen";
  EditRow<CorpsRow>(kTanks + 1).Name = "Tanks";
  Load();
  game.Cause("deploy");
  // With the answers held back the screen stays in deployment, so the start button can be tapped
  // again and again below.
  HoldAnswers();

  game.Tap(kLineup + "start");
  game.No();
  // One rifleman is also left behind, but the unit in production is named first, and there is one
  // prompt, not two. Answering no sends no request.
  EXPECT_THAT(game.Prompts(), ElementsAre("110017(Tanks)"));
  EXPECT_THAT(game.Requests(), IsEmpty());

  // With nothing in production, the same click now warns of the rifleman that is left.
  Store<Army>().troops[kTanks].making = 0;
  game.Tap(kLineup + "start");
  game.Yes();
  EXPECT_THAT(game.Prompts(), ElementsAre("110014(Riflemen)"));
  EXPECT_THAT(game.Requests(), ElementsAre("AskStartAttackPve()"));

  // At level 10 the remaining rifleman brings no warning. Back at level 9 he is deployed first, so
  // nothing is left to warn of. Both clicks send their request at once.
  player.Level = 10;
  game.Tap(kLineup + "start");
  player.Level = 9;
  game.Cause("deploy");
  game.Tap(kLineup + "start");
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_EQ(game.Requests().size(), 2U);
}

TEST_F(FightMainCommonTest, TheSpeedStepsAsFarAsLevelAndPrivilegeAllow) {
  // Taps the speed button once for each expected speed, and checks the label together with the
  // clock, which could drift apart.
  const auto expectSteps = [this](std::initializer_list<int> speeds) {
    for (const int speed : speeds) {
      game.Tap(kAfter + "jiasu");
      EXPECT_EQ(game.Text(kAfter + "jiasu/Label"), Join("x", speed));
      EXPECT_EQ(Host().clock.gameSpeed, speed);
    }
  };
  Load();
  // A speed left over from earlier. The first tap below must not leave it in force.
  Host().clock.gameSpeed = 4;
  Start();

  // One level short and without the privilege, the tap ends at x1 and the prompt names the level
  // needed.
  player.Level = Common::OPENLEVEL_X2 - 1;
  expectSteps({1});
  EXPECT_THAT(game.Prompts(), ElementsAre(Call("10012", Common::OPENLEVEL_X2)));
  player.Level = Common::OPENLEVEL_X2;
  expectSteps({2, 1});
  // The privilege works even at level 1, and adds x4 to the cycle of x1 and x2.
  player.Level = 1;
  SetBuff(PASSIVEBUFF_TYPE::FIGHT_ADDSPEED_ON_OFF, 1);
  // The fourth tap leaves the speed at 2, so that the return to 1 in the city is a real change.
  expectSteps({2, 4, 1, 2});

  game.Show(CITY_MAIN);
  EXPECT_EQ(Host().clock.gameSpeed, 1);
}

TEST_F(FightMainCommonTest, SkippingTakesThePrivilegeAtOpeningAndAtTheClick) {
  Load();
  Start();
  EXPECT_FALSE(game.IsShown(kAfter + "tiaoguo"));

  // Set before Load, since the button's visibility is settled when the screen opens. The privilege
  // is then taken away to show that the click asks for it again: the button is still there but
  // does nothing until the privilege is back.
  SetBuff(PASSIVEBUFF_TYPE::FIGHT_SKIP_ON_OFF, 1);
  Load();
  Start();
  Store<Standing>().buffs.clear();
  game.Tap(kAfter + "tiaoguo");
  EXPECT_FALSE(game.IsOpen(FIGHTING_FIGHTRESULT));
  SetBuff(PASSIVEBUFF_TYPE::FIGHT_SKIP_ON_OFF, 1);
  game.Tap(kAfter + "tiaoguo");
  EXPECT_TRUE(game.IsOpen(FIGHTING_FIGHTRESULT));
}

TEST_F(FightMainCommonTest, AutomaticAirSupportNeedsLevelStartAndPrivilege) {
  player.Level = Common::AUTO_PLANE_OPEN_LEVEL - 1;
  Load();
  Start();
  EXPECT_FALSE(game.IsShown(kAfter + "zidong"));

  // A raid that starts by its timer has had no start click.
  player.Level = Common::AUTO_PLANE_OPEN_LEVEL;
  Load(PVP);
  // Lets the raid's preparation time run out, so the fight begins without a tap on the start
  // button. A tap on the automatic switch then neither turns it on nor prompts.
  game.Wait(battle.Timer.SurplusTime() + 1);
  game.Tap(kAfter + "zidong");
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_FALSE(battle.AutoFireAirSupport);

  // A refused click counts as one.
  Load(PVP);
  // No unit is deployed, so this tap starts nothing, yet it is enough for the switch to answer
  // later with its prompt about the missing privilege.
  game.Tap(kLineup + "start");
  game.Wait(battle.Timer.SurplusTime() + 1);
  game.Tap(kAfter + "zidong");
  EXPECT_THAT(game.Prompts(), ElementsAre("100015"));
  EXPECT_FALSE(battle.AutoFireAirSupport);

  SetBuff(PASSIVEBUFF_TYPE::AUTO_PLANE, 1);
  game.Tap(kAfter + "zidong");
  EXPECT_TRUE(battle.AutoFireAirSupport);
  // Turning the switch off needs no privilege; otherwise a player whose privilege ended in
  // mid-fight could not stop it.
  Store<Standing>().buffs.clear();
  game.Tap(kAfter + "zidong");
  EXPECT_FALSE(battle.AutoFireAirSupport);
}

TEST_F(FightMainCommonTest, TheCountdownBlinksForItsLastTenSeconds) {
  const std::string time = "Top/Corvel/Label";
  Load();
  // An ordinary battle has no limit on its preparation, so there is neither a countdown picture
  // nor a blinking label.
  EXPECT_EQ(game.TweenOf(time, TweenKind::Color), nullptr);
  EXPECT_FALSE(game.IsShown("Top/Corvel/Sprite"));

  Load(PVP);
  EXPECT_TRUE(game.IsShown("Top/Corvel/Sprite"));
  // Stops with 10.2 s left, just before the limit. The next half second brings it to 9.7 s, and
  // the colour has begun to change.
  game.Wait(battle.Timer.SurplusTime() - 10.2);
  EXPECT_EQ(game.LookOf(time).color, kWhite);
  game.Wait(0.5);
  EXPECT_NE(game.LookOf(time).color, kWhite);

  // The fight's own timer starts afresh, and the red does not stick.
  Start();
  game.Wait(battle.Timer.SurplusTime() - 10.2);
  EXPECT_EQ(game.LookOf(time).color, kWhite);
  // 10.2 - 3.6 leaves 6.6 s, which the label rounds up to 7. At this moment the blinking is away
  // from white.
  game.Wait(3.6);
  EXPECT_EQ(game.Text(time), "00:00:07");
  EXPECT_NE(game.LookOf(time).color, kWhite);

  // More than the 6.6 s left: a fight whose time runs out is lost.
  game.Wait(7);
  EXPECT_TRUE(game.IsShown("Corvel/Result/Fail"));
}

TEST_F(FightMainCommonTest, TheLineupPanelReturnsAsItWasLeft) {
  // Waits for the slide to end before reading the position: -7 is the open panel, 155 the folded
  // one.
  const auto panelX = [this] {
    game.Wait(0.3);
    return game.LookOf(kLineup + "bg").position.x;
  };
  Load();
  EXPECT_EQ(panelX(), -7);
  // Opening the screen saves nothing; the first entry is written when the panel is folded.
  EXPECT_FALSE(StateStorage::HasPublicData("FightingState"));

  game.Tap(kLineup + "bg/huishoubuttom");
  EXPECT_EQ(panelX(), 155);
  EXPECT_EQ(StateStorage::LoadPublicString("FightingState"), "False");
  Load();
  EXPECT_EQ(panelX(), 155);

  // The comparison is exact: "False" folds the panel, while any other spelling, such as this one,
  // leaves it open.
  StateStorage::SavePublicData("FightingState", std::string("false"));
  Load();
  EXPECT_EQ(panelX(), -7);
}

TEST_F(FightMainCommonTest, APlaneShowsTheLongerCoolDownAndABeginnerItsArrow) {
  // A plane's node is named by its place in the hangar, counted from 1 and padded to seven digits,
  // and by its row's name.
  const std::string hawk = kAfter + "Grid/AirSupport(0000001)(Hawk)/";
  const std::string owl = kAfter + "Grid/AirSupport(0000002)(Owl)/";
  OwnTwoPlanes();
  Load();
  Start();
  EXPECT_EQ(game.Picture(hawk + "Image"), "hawk");
  EXPECT_EQ(game.Text(hawk + "Level"), "Lv3");
  EXPECT_FALSE(game.IsShown(hawk + "Arrow"));

  player.Level = 9;
  // Starts the hawk's own 10 s and the 3 s that all planes share, which is why the owl is refused
  // right after.
  game.Cause("fire 1");
  EXPECT_THROW(game.Cause("fire 2"), CommandError);
  game.Wait(1.5);
  // After 1.5 s the hawk stands at 1.5 / 10 and the owl, which waits for the shared time alone, at
  // 1.5 / 3.
  EXPECT_NEAR(game.Fill(hawk + "CoolDown"), 0.15, 0.02);
  EXPECT_NEAR(game.Fill(owl + "CoolDown"), 0.5, 0.02);
  EXPECT_FALSE(game.IsShown(owl + "Arrow"));
  // Now 8 s have passed. The hawk still lacks 2 s, while the owl is ready and gets the beginner's
  // arrow.
  game.Wait(6.5);
  EXPECT_FALSE(game.IsShown(hawk + "Arrow"));
  EXPECT_TRUE(game.IsShown(owl + "Arrow"));

  // With 2 s of its own left, the hawk shows the 3 s that all wait; with equal times, its own.
  game.Cause("fire 2");
  EXPECT_NEAR(game.Fill(hawk + "CoolDown"), 0, 0.02);
  // Gives the shared cool-down exactly the hawk's remaining 2 s. The hawk's own shows 8 / 10 =
  // 0.8, where the shared one, just started, would show 0.
  battle.AirSupportCommonCoolDown->Start(battle.AirSupport[0]->CoolDown->SurplusTime());
  screen.UpdateAirSupport();
  EXPECT_NEAR(game.Fill(hawk + "CoolDown"), 0.8, 0.02);
}

TEST_F(FightMainCommonTest, PortraitsShowFlagsBetweenPlayersAndRanksInRaids) {
  BattleSetup setup{.enemyFeat = 5};
  setup.enemy.Name = "Ada";
  setup.enemy.Level = 7;
  setup.enemy.HeadUrl = "ada.png";
  setup.enemy.Country = 33;
  // PVP comes last because the checks after the loop read the rank and the feat, which are shown
  // in that kind alone.
  for (const FIGHTING_TYPE type : {PVE, WANTED, LEGION_WAR, VIDEO, PVP}) {
    setup.type = type;
    Load(setup);
    EXPECT_EQ(game.IsShown(kEnemy + "Flag"), type != PVE && type != WANTED);
    EXPECT_EQ(game.IsShown(kEnemy + "Rank"), type == PVP);
  }
  EXPECT_EQ(game.Text(kEnemy + "Name"), "Ada");
  EXPECT_EQ(game.Text(kEnemy + "Lv"), "Level 7");
  EXPECT_EQ(game.Picture(kEnemy + "Head"), "ada.png");
  EXPECT_EQ(game.Picture(kEnemy + "Flag"), "flag_33");
  EXPECT_EQ(game.Picture(kEnemy + "Rank/Rank"), Util::getRankData(5)->Icon);
  EXPECT_EQ(game.Text(kEnemy + "Rank/Feat"), "5");
  EXPECT_FALSE(game.IsShown(kEnemy + "Vip"));
  EXPECT_TRUE(game.IsShown(kOwn + "Vip"));
}

TEST_F(FightMainCommonTest, HpBarsStayInRangeAndTheLosersIsEmptied) {
  Load();
  battle.LeftCorps.Castle->MAXHP = 900;
  battle.LeftCorps.Castle->CURHP = 225;
  // A castle without hit points must give an empty bar and not a division by zero.
  battle.RightCorps.Castle->MAXHP = 0;
  // The values were changed after Load had drawn the bars, so they are drawn again by hand.
  screen.InitializeFighting();
  EXPECT_EQ(game.Text(kOwn + "HpBar/Label"), "225/900");
  EXPECT_EQ(game.Fill(kOwn + "HpBar"), 0.25);
  EXPECT_EQ(game.Fill(kEnemy + "HpBar"), 0);
  // The label stops at 0 instead of showing -40.
  screen.OnChangeHp(CAMP_ENUM::LEFT, -40);
  EXPECT_EQ(game.Text(kOwn + "HpBar/Label"), "0/900");

  // No castle is damaged here, so the loser's bar falls from full to empty through the end of the
  // battle itself, and the winner's stays full.
  for (const bool won : {true, false}) {
    Load();
    Start();
    game.Cause(won ? "win" : "lose");
    EXPECT_EQ(game.Fill(kOwn + "HpBar"), won ? 1 : 0);
    EXPECT_EQ(game.Fill(kEnemy + "HpBar"), won ? 0 : 1);
  }
}

}  // namespace

}  // namespace drossmere::headless
