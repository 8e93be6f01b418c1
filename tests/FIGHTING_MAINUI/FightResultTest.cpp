/*
 * Checks how a battle ends: the stars, losses, rewards and loot on the result window, where its OK
 * button leads, and the separate window that sums up a sweep. Some tests play a battle and end it
 * with the "win" or "lose" command. Others fill the corps by hand and call OverFighting directly,
 * which gives exact control over the numbers. Player and stores outlive a single battle, so tests
 * that fight twice set them back in between.
 */
#include "UI/FIGHTING_MAINUI/FastFightingResult.h"
#include "headless/state/Battle.h"
#include "host/VideoManager.h"
#include "host/stores/DataReward.h"
#include "tests/FIGHTING_MAINUI/BattleTest.h"

namespace drossmere::headless {

namespace {

using enum FIGHTING_TYPE;

class FightResultTest : public BattleTest {
 protected:
  // A population of 1 makes the number of riflemen equal to the population lost, so the star table
  // can use plain counts. The pictures identify the units in the lists of losses.
  FightResultTest() {
    CorpsRow& riflemen = EditRow<CorpsRow>(kRiflemen + 1);
    riflemen.Population = 1;
    riflemen.Image = "rifle";
    EditRow<CorpsRow>(kTanks + 1).Image = "tank";
  }

  // The braces select the vector's constructor for `count` copies, since a number is no
  // CreatureInfo. The parameter is a std::size_t because braces would reject a narrowing
  // conversion from int.
  static std::vector<CreatureInfo> Riflemen(std::size_t count, bool dead) {
    return {count, CreatureInfo{{kRiflemen}, dead}};
  }

  // A star counts as shown when its "Animation" child is visible.
  int StarsShown() const {
    int stars = 0;
    for (const int star : {1, 2, 3}) stars += game.IsShown(Join("Corvel/Star", star, "/Animation"));
    return stars;
  }

  /// A raid on an equal of level 10, who has 4000 coins in store, 1000 in the vault and 50 men.
  void StartRaid(int pvpType = 0) {
    SampleEnemy& sample = Store<SampleEnemy>();
    sample.garrison = {{kRiflemen, 50}};
    // Both amounts are multiplied by the enemy's level, 10: 400 * 10 = 4000 in store and 100 * 10
    // = 1000 in the vault.
    sample.storePerLevel = 400;
    sample.vaultPerLevel = 100;
    player.Feat = 1000;
    // Set back on each call, so a second raid in the same test does not add to the results of the
    // first.
    player.FightingCount = player.VictoryCount = 0;
    SetItem(ITEM_ID::MONEY, 0);
    BattleSetup setup{.type = PVP, .pvpType = pvpType};
    setup.enemy.Level = 10;
    setup.enemy.Rank = player.Rank;
    Load(setup);
    Start();
  }
};

// In PVE and WANTED a win is judged by the dead as a share of the enemy: up to 20 of 100 gives 3
// stars, up to 50 gives 2, more gives 1, and no enemy at all gives 3. A replay gives 3 or 0. PVP
// and PATH_OF_HERO take the reported number, held between 0 and 3, and so a lost raid can still
// show 2.
TEST_F(FightResultTest, StarsFollowTheRuleOfTheKind) {
  const struct {
    FIGHTING_TYPE type;
    bool win;
    std::size_t lost, enemy;
    int reported, stars;
  } cases[]{
      {PVE, true, 20, 100, 0, 3},    {PVE, true, 21, 100, 0, 2},
      {WANTED, true, 50, 100, 0, 2}, {PVE, true, 51, 100, 3, 1},
      {PVE, true, 0, 0, 0, 3},       {PVE, false, 0, 100, 3, 0},
      {VIDEO, true, 99, 100, 0, 3},  {VIDEO, false, 0, 100, 3, 0},
      {PVP, false, 0, 100, 2, 2},    {PVP, true, 0, 100, 9, 3},
      {PVP, true, 0, 100, -1, 0},    {PATH_OF_HERO, true, 0, 100, 1, 1},
  };
  for (const auto& [type, win, lost, enemy, reported, stars] : cases) {
    SCOPED_TRACE(Call("battle", type, win, lost, enemy, reported));
    Load(type);
    battle.LeftCorps.Creatures = Riflemen(lost, true);
    battle.RightCorps.Creatures = Riflemen(enemy, false);
    // A number that PVE, WANTED and VIDEO must ignore; some cases report 3 where 1 or 0 is due.
    battle.ResultStar = reported;
    screen.OverFighting(win);
    EXPECT_EQ(game.IsChecked("Corvel/Result"), win);
    EXPECT_EQ(StarsShown(), stars);
    // One sound for each star. Reading the list empties it for the next case.
    EXPECT_EQ(std::ssize(game.Sounds()), stars);
  }
}

TEST_F(FightResultTest, AnEndThatArrivesAfterTheBattleScreenClosedOpensNoResult) {
  Load();
  // Closes the screen behind the battle's back. The late end must then be dropped, not shown over
  // whatever is open now.
  GameUI::closeUI(FIGHTING_MAINUI);
  screen.OverFighting(true);
  EXPECT_FALSE(game.IsOpen(FIGHTING_FIGHTRESULT));
}

TEST_F(FightResultTest, StarsShrinkIntoPlaceOneAfterAnother) {
  Load();
  Start();
  game.Cause("win");
  EXPECT_THAT(game.Sounds(), ElementsAre("PlaySound(\"Art/Sound/star\", 0.3, 1)",
                                         "PlaySound(\"Art/Sound/star\", 0.6, 1)",
                                         "PlaySound(\"Art/Sound/star\", 0.9, 1)"));
  // Lies between the sounds of the first star at 0.3 s and the second at 0.6 s: the first has
  // shrunk to its final size, the second still waits at double size.
  game.Wait(0.52);
  EXPECT_EQ(game.LookOf("Corvel/Star1/Animation").scale, Vector3(1, 1, 1));
  EXPECT_EQ(game.LookOf("Corvel/Star2/Animation").scale, Vector3(2, 2, 2));
}

TEST_F(FightResultTest, LossesShowFromTheLevelAtWhichTheyCount) {
  // The level is set before Load and the dead after it, because loading sets up the corps anew.
  const auto loseThree = [this](FIGHTING_TYPE type, int level) {
    player.Level = level;
    Load(type);
    battle.LeftCorps.Creatures = Riflemen(3, true);
    screen.OverFighting(true);
  };
  // Below this level the three dead are not listed, and a text explains why the list is empty.
  loseThree(PVE, Common::NO_DIE_CORPS - 1);
  EXPECT_THAT(game.Rows("Corvel/shibingGrid"), IsEmpty());
  EXPECT_TRUE(game.IsShown("Corvel/shibingNone"));
  EXPECT_THAT(game.Text("Corvel/shibingNone"), HasSubstr("lose no soldiers"));

  loseThree(PVE, Common::NO_DIE_CORPS);
  EXPECT_THAT(game.Column("Corvel/shibingGrid", "Icon"), ElementsAre("rifle"));
  EXPECT_THAT(game.Column("Corvel/shibingGrid", "Number"), ElementsAre("3"));
  EXPECT_FALSE(game.IsShown("Corvel/shibingNone"));

  // A replay tells of its own battle's losses.
  VideoManager::Instance().DieSoliders.clear();
  // Three riflemen lie dead in LeftCorps here too, but a replay takes its list from DieSoliders,
  // which is empty. The plain "None." also differs from the text for low levels.
  loseThree(VIDEO, Common::NO_DIE_CORPS);
  EXPECT_THAT(game.Rows("Corvel/shibingGrid"), IsEmpty());
  EXPECT_TRUE(game.IsShown("Corvel/shibingNone"));
  EXPECT_EQ(game.Text("Corvel/shibingNone"), "None.");
}

TEST_F(FightResultTest, OnlyAWinPaysAndEitherOutcomeIsReportedOnce) {
  for (const bool won : {false, true}) {
    SetItem(ITEM_ID::RARE, 0);
    Strings reports;
    // The callback refers to `reports`, which lives for one pass of the loop, so it must not be
    // called after that.
    Load({.rewards = {{ITEM_ID::RARE, 4}},
          .onOver = [&](bool win, int stars) { reports.push_back(Call("over", win, stars)); }});
    // A battle that has not started cannot be won, and the second "win" below fails because it is
    // already over. Neither attempt may add a report.
    EXPECT_THROW(game.Cause("win"), CommandError);
    Start();
    game.Cause(won ? "win" : "lose");
    EXPECT_THROW(game.Cause("win"), CommandError);

    EXPECT_THAT(reports, ElementsAre(won ? "over(true, 3)" : "over(false, 0)"));
    EXPECT_EQ(player.Rare(), won ? 4 : 0);
    EXPECT_EQ(game.Column("Corvel/jiangliGrid", "Number"), won ? Strings{"4"} : Strings{});
    EXPECT_EQ(game.IsShown("Corvel/jiangliNone"), !won);
  }
}

TEST_F(FightResultTest, ARaidsLootAndFeatComeFromTheFormulas) {
  StartRaid();
  // What the screen promises before the end is what the win pays out below, apart from the
  // thousands separator.
  EXPECT_EQ(game.Text("Top/Corvel/item/Money"), "1,200");
  EXPECT_EQ(game.Text("Top/Corvel/item/Feat"), "20");
  game.Cause("win");
  EXPECT_EQ(player.Money(), 1200);
  EXPECT_EQ(player.Feat, 1020);
  EXPECT_EQ(player.VictoryCount, 1);

  // Killing 20 of the 50 still earns a star.
  StartRaid();
  // Leaves the castle at 6/10 of its hit points, so 4/10 of the garrison counts as killed: 50 * 4
  // / 10 = 20.
  game.Cause(Join("hp enemy ", battle.RightCorps.Castle->MAXHP * 6 / 10));
  game.Cause("lose");
  EXPECT_EQ(StarsShown(), 1);
  // One star pays 360, which is 30 % of the 1200 for a win, while the defeat costs 18 feat.
  EXPECT_EQ(player.Money(), 360);
  EXPECT_EQ(player.Feat, 982);
  EXPECT_EQ(player.FightingCount, 1);
  EXPECT_EQ(player.VictoryCount, 0);

  // The same raid with this type hides the loot before the fight and pays nothing after it.
  StartRaid(kPvpWithoutLoot);
  EXPECT_FALSE(game.IsShown("Top/Corvel/item"));
  game.Cause("win");
  EXPECT_EQ(player.Money(), 0);
}

// The wheel opens when the battle is PVE, was won and the wheel is due. The first three rows each
// lack one of these, and the last has all three.
TEST_F(FightResultTest, OkLeadsToTheWheelTheMapOrTheCity) {
  const struct {
    FIGHTING_TYPE type;
    bool isPve, won, wheelIsDue;
    Strings scenes;
  } cases[]{
      {PVE, true, true, false, {"LoadLevel(CITY)"}},  {PVE, true, false, true, {"LoadLevel(CITY)"}},
      {PVE, false, true, true, {"LoadLevel(CITY)"}},  {PVP, false, true, true, {"LoadLevel(PVP)"}},
      {PVP, false, false, false, {"LoadLevel(PVP)"}}, {WANTED, true, true, true, {}},
  };
  for (const auto& [type, isPve, won, wheelIsDue, scenes] : cases) {
    SCOPED_TRACE(Call("battle", type, isPve, won, wheelIsDue));
    Load(type);
    // Set after Load to override the value for the kind, so the flag and the kind can be varied
    // separately.
    battle.IsPve = isPve;
    DataReward::Instance().IsPveReward = wheelIsDue;
    screen.OverFighting(won);
    game.Tap("Corvel/OK");
    EXPECT_EQ(game.Scenes(), scenes);
    // With the wheel, the result window stays open and no scene is loaded yet; otherwise the
    // change of scene closes it.
    EXPECT_EQ(game.IsOpen(UI_ZHUANPAN), scenes.empty());
    EXPECT_EQ(game.IsOpen(FIGHTING_FIGHTRESULT), scenes.empty());
  }
  // Reads the errors that opening the wheel without a list leaves in the journal. Each also
  // accepts an empty list, so this does not prove that there was one.
  EXPECT_THAT(game.Errors(), testing::Each(HasSubstr("UI_ZHUANPAN has no list")));
}

TEST_F(FightResultTest, ASweepListsItsRoundsAndAddsUpTheLosses) {
  const std::string rounds = "Panel/Buttom/Panel/Grid";
  SweepResultInfo sweep{.type = SweepResultInfo::kCutShort,
                        .result = {{true, {{ITEM_ID::MONEY, 70}}, {{kTanks, 1}}},
                                   {true, {}, {{kTanks, 2}, {kRiflemen, 4}}},
                                   {false, {}, {{kTanks, 3}}}}};
  auto& window = Open<FastFightingResult>();
  window.Initialize(sweep);
  // A round fills one of the two labels and leaves the other empty.
  EXPECT_THAT(game.Column(rounds, "Result/Win"), ElementsAre("Round 1: won", "Round 2: won", ""));
  EXPECT_THAT(game.Column(rounds, "Result/Fail"), ElementsAre("", "", "Round 3: lost"));
  EXPECT_THAT(game.Column(rounds + "/Item[1]/Items", "Number"), ElementsAre("70"));
  // Within a round the losses keep the order in which they were reported.
  EXPECT_THAT(game.Column(rounds + "/Item[2]/Soliders", "Icon"), ElementsAre("tank", "rifle"));
  // The totals are ordered by table id, riflemen before tanks, and include the lost round: 1 + 2 +
  // 3 = 6 tanks.
  EXPECT_THAT(game.Column("Panel/Result/Siliders", "Icon"), ElementsAre("rifle", "tank"));
  EXPECT_THAT(game.Column("Panel/Result/Siliders", "Number"), ElementsAre("4", "6"));
  EXPECT_TRUE(game.IsShown("Panel/Result/Time"));
  EXPECT_THAT(game.Text("Panel/Result/Time"), HasSubstr("3 rounds"));

  sweep.type = 0;
  // Filling the open window again must replace the rows: three remain, not six. The note about the
  // early end disappears with the type.
  window.Initialize(sweep);
  EXPECT_FALSE(game.IsShown("Panel/Result/Time"));
  EXPECT_EQ(game.Rows(rounds).size(), 3U);

  game.Tap("Panel/Bg/Close");
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(CITY)"));
}

}  // namespace

}  // namespace drossmere::headless
