/*
 * These tests drive the hero growth window, its comparison window and its recruit tab through
 * taps, and check the texts, prompts and requests that follow. The fixture fills the hero tables
 * with two small heroes and gives the player coins, materials and gold before a window opens. A
 * test then edits rows or hero fields, opens the window and taps; an edit made while it is open
 * shows once the hero's tab is tapped again. Reading the prompts or requests also empties their
 * list, so a check covers what happened since the last reading. The recruit fixture builds on the
 * first and starts with the recruit tab open.
 */
#include "UI/Hero/HeroRecruit.h"
#include "UI/Hero/HeroUpgrade.h"
#include "headless/state/Heroes.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataHero.h"
#include "host/stores/DataItem.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kAda = 40;
constexpr int kBo = 41;
constexpr const char* kRight = "Panel/Info/Right";
constexpr const char* kStrengthen = "Panel/Info/Right/Strengthen";
constexpr const char* kUpStar = "Panel/Info/Right/UpStar";

/// Ada at star 0 of two, whose steps raise HP and attack but never armour, and Bo, whom a missing
/// step row leaves without an attack line.
class HeroUpgradeTest : public GameTest {
 protected:
  HeroUpgradeTest() {
    Table<HeroRow>().Clear();
    Table<HeroStarRow>().Clear();
    Table<HeroStepRow>().Clear();
    DataHero::Instance().Heros.clear();
    for (const auto& [id, name] : {std::pair{kAda, "Ada"}, {kBo, "Bo"}}) {
      HeroRow& row = EditRow<HeroRow>(id);
      row.Name = name;
      row.Hp = 1000;
      row.Attack = 100;
      row.Armor = 50;
      HeroStarRow& star = EditRow<HeroStarRow>(HeroStarId(id, 0));
      // Assigning the whole row resets the members not named here, so the row's present index is
      // carried over by hand.
      star = {.index = star.index,
              .star = 0,
              .hplimit = 2,
              .attacklimit = 2,
              .defenlimit = 2,
              .lvlitem = 4,
              .lvlmoney = 100,
              .lvlrate = 5000,
              .staritem = 3,
              .luckmax = 50,
              .Hp = 300,
              .Atk = 20,
              .Def = 10};
      // Only the star number is set, with no limits, costs or bonus. No row follows this one,
      // which makes star 1 the top star.
      EditRow<HeroStarRow>(HeroStarId(id, 1)).star = 1;
      for (int steps = 0; steps <= 2; ++steps) {
        // Bo's limits of 2 point to exactly the row left out here, so the most he can gain from
        // steps cannot be looked up.
        if (id == kBo && steps == 2) continue;
        HeroStepRow& step = EditRow<HeroStepRow>(HeroStepId(id, steps));
        // A step row holds the total after that many steps, not the gain of one: two steps stand
        // for 20 HP and 5 attack.
        step.hp = 10.0 * steps;
        step.atk = 2.5 * steps;
      }
    }
    ada = AddHero(kAda);
    // The id differs from the table id 40 so that the tests can tell them apart: growth requests
    // carry 7, while tabs are named after 40.
    ada->HeroId = 7;
    ada->LuckValue = 20;
    bo = AddHero(kBo);
    SetItem(ITEM_ID::MONEY, 1000);
    SetItem(ITEM_ID::HERO_YINGJI, 10);
    SetItem(ITEM_ID::HERO_HUN, 10);
    SetItem(ITEM_ID::GOLD, 100);
  }

  void OpenGrowth() {
    GameUI::openUI(UI_HEROUPGRADE);
    game.Settle();
  }

  std::string Row(std::string_view name) const {
    return game.Text(Join(kRight, "/Attr/", name, "/Value"));
  }

  HeroRef ada;
  HeroRef bo;
};

TEST_F(HeroUpgradeTest, StrengthenShowsItsCostsAndGivesWayToTheStarOnceTheStepsAreAllDone) {
  ada->HpLevel = 1;
  ada->HpValue = 10;
  ada->AtkLevel = 2;
  ada->AtkValue = 8;
  OpenGrowth();
  EXPECT_EQ(Row("Hp"), "1010 ( +10/20 )");
  // The value counts AtkValue in full, 100 + 8 = 108, but the gain in brackets is cut to the 5
  // that two steps allow. HP stays below its limit: 1000 + 10, with 10 of 20, which also half
  // fills the bar.
  EXPECT_EQ(Row("Attack"), "108 ( +5/5 )") << "no more than the most is shown";
  EXPECT_FALSE(game.IsShown(Join(kRight, "/Attr/Armor"))) << "armour is not strengthened";
  EXPECT_EQ(game.Widget<SliderState>(Join(kRight, "/Attr/Hp/Bar")).value, 0.5);
  EXPECT_EQ(game.Text(Join(kRight, "/StrengthenNeed/Item/Value")), "10/4");
  EXPECT_EQ(game.Text(Join(kRight, "/StrengthenNeed/Money/Value")), "100");
  // lvlrate counts in ten-thousandths: 5000 reads as 50%, and the 10000 set in other tests makes a
  // step certain.
  EXPECT_EQ(game.Text(Join(kRight, "/StrengthenNeed/Rate")), "Success chance 50%");
  EXPECT_TRUE(game.IsShown(kStrengthen));
  EXPECT_FALSE(game.IsShown(kUpStar));

  ada->HpLevel = 2;
  ada->DefLevel = 1;
  game.Tap("Panel/Tabs/Hero_40");
  EXPECT_TRUE(game.IsShown(kStrengthen)) << "the armour's steps still count";
  ada->DefLevel = 2;
  game.Tap("Panel/Tabs/Hero_40");
  EXPECT_FALSE(game.IsShown(kStrengthen));
  EXPECT_TRUE(game.IsShown(kUpStar));
  EXPECT_EQ(game.Text(Join(kRight, "/StarNeed/Luck/Value")), "20/50");
}

TEST_F(HeroUpgradeTest, AMissingStepRowHidesItsLineAndAnEmptyLuckBarStaysEmpty) {
  // A luck of 5 over a maximum of 0 has no ratio, so the bar must read 0 instead of the result of
  // a division by zero.
  EditRow<HeroStarRow>(HeroStarId(kBo, 0)).luckmax = 0;
  bo->LuckValue = 5;
  // With the steps at their limits the star section, which holds the luck bar, takes the place of
  // the strengthening section.
  bo->HpLevel = bo->AtkLevel = bo->DefLevel = 2;
  OpenGrowth();
  game.Tap("Panel/Tabs/Hero_41");
  EXPECT_FALSE(game.IsShown(Join(kRight, "/Attr/Hp")));
  EXPECT_FALSE(game.IsShown(Join(kRight, "/Attr/Attack")));
  EXPECT_EQ(game.Widget<SliderState>(Join(kRight, "/StarNeed/Luck/Bar")).value, 0);
}

TEST_F(HeroUpgradeTest, CoinsAreSettledBeforeTheMaterialsPriceIsAsked) {
  SetItem(ITEM_ID::MONEY, 0);
  // Both costs are now short. Of the 4 badges a step takes, 3 are missing, and at 2 gold each they
  // cost the 6 gold asked for below.
  SetItem(ITEM_ID::HERO_YINGJI, 1);
  OpenGrowth();
  game.Tap(kStrengthen);
  EXPECT_THAT(game.Prompts(), ElementsAre(HasSubstr("100 Coins")));
  game.Yes();
  EXPECT_THAT(game.Prompts(), ElementsAre("600213(3, Hero badges, 6, Gold)"));
  // Agreeing to the coins only leads on to the second question; the request waits until that one
  // is answered too.
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("HeroUpgrade(7)"));
}

TEST_F(HeroUpgradeTest, APriceThatCannotBePaidOffersTheCurrencyAndSendsNothing) {
  SetItem(ITEM_ID::HERO_HUN, 0);
  // The 3 shards of the star cost 6 gold and the player holds 2, so agreeing to the price leads to
  // an offer of the missing 4.
  SetItem(ITEM_ID::GOLD, 2);
  ada->HpLevel = ada->AtkLevel = ada->DefLevel = 2;
  OpenGrowth();
  game.Tap(kUpStar);
  EXPECT_THAT(game.Prompts(), ElementsAre("600214(3, Star shards, 6, Gold)"));
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap(kUpStar);
  game.Yes();
  EXPECT_THAT(game.Prompts(), ElementsAre(HasSubstr("600214"), "110003(4 Gold)"));
  game.Yes();
  EXPECT_THAT(game.Requests(), IsEmpty()) << "buying the currency does not retry";

  // The gold bought above now covers the price, so the same tap and answer get through to the
  // request.
  game.Tap(kUpStar);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("HeroUpStar(7)"));
}

TEST_F(HeroUpgradeTest, AnswersPlayTheirEffectAndRefreshTheHero) {
  EditRow<HeroStarRow>(HeroStarId(kAda, 0)).lvlrate = 10000;
  OpenGrowth();
  game.Tap(kStrengthen);
  EXPECT_THAT(game.Requests(), ElementsAre("HeroUpgrade(7)"));
  // One successful step raises all three levels together. The floating texts show the gain of this
  // step alone, 10 HP and 2.5 attack, and armour shows none because its steps add nothing.
  EXPECT_EQ(ada->HpLevel, 1);
  EXPECT_EQ(Row("Hp"), "1010 ( +10/20 )");
  EXPECT_TRUE(game.IsShown("Panel/Info/Left/Effect/shanguang"));
  EXPECT_EQ(game.Text(Join(kRight, "/Attr/Hp/Icon/Float")), "[FFFF00]+10");
  EXPECT_EQ(game.Text(Join(kRight, "/Attr/Attack/Icon/Float")), "[FFFF00]+2.5");
  EXPECT_FALSE(game.IsShown(Join(kRight, "/Attr/Armor/Icon/Float")));

  ada->HpLevel = ada->AtkLevel = ada->DefLevel = 2;
  game.Tap("Panel/Tabs/Hero_40");
  game.Requests();
  game.Tap(kUpStar);
  EXPECT_EQ(ada->Star, 1);
  EXPECT_TRUE(game.IsShown("Panel/Info/Left/Effect/jinji"));
  EXPECT_EQ(game.Picture("Panel/Info/Left/Stars/1"), "Star1");
  // The finished star leaves its two steps and its bonus in the value: 1000 + 20 + 300 = 1320.
  EXPECT_EQ(Row("Hp"), "1320 ( Max )");
  EXPECT_TRUE(game.IsShown(Join(kRight, "/MaxNotice")));
  EXPECT_FALSE(game.IsShown(kUpStar));
  EXPECT_FALSE(game.IsShown(kStrengthen));
}

TEST_F(HeroUpgradeTest, QuickTapsWhileTheAnswerIsLatePayForOneStepAndBuyNothingUnasked) {
  EditRow<HeroStarRow>(HeroStarId(kAda, 0)).lvlrate = 10000;
  ada->HpLevel = ada->AtkLevel = ada->DefLevel = 1;
  // Five badges pay for one step of 4. A second step would need 3 more from the gold, so an
  // unchanged 100 gold shows that none were bought.
  SetItem(ITEM_ID::HERO_YINGJI, 5);
  OpenGrowth();
  TapWhileAnswersAreHeld(kStrengthen, 3);
  // All three levels went from 1 to 2, which is one step, although the button was tapped three
  // times.
  EXPECT_EQ(ada->HpLevel + ada->AtkLevel + ada->DefLevel, 6);
  EXPECT_EQ(player.Money(), 900);
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::HERO_YINGJI), 1);
  EXPECT_EQ(player.Gold(), 100);
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));

  // At the star's limits the server refuses a step that reaches it after all.
  GGameClientMessages::HeroUpgrade(ada->HeroId);
  // This request is sent directly, past the window's own checks, so the refusal and the unchanged
  // coins come from the server's side.
  game.Settle();
  EXPECT_EQ(player.Money(), 900);
  EXPECT_THAT(game.Prompts(), ElementsAre("600216"));
}

TEST_F(HeroUpgradeTest, MaterialSpentWhileTheRequestIsOnItsWayIsNotBoughtUnasked) {
  OpenGrowth();
  // The answers must be held before the tap: the window then sees 10 badges and sends, and the
  // server finds only 1 when it gets to the request.
  HoldAnswers();
  game.Tap(kStrengthen);
  SetItem(ITEM_ID::HERO_YINGJI, 1);
  HoldAnswers(false);
  game.Settle();
  EXPECT_EQ(player.Gold(), 100);
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::HERO_YINGJI), 1);
  EXPECT_EQ(ada->HpLevel, 0);
  // The prompt names the 4 badges a step takes, not the 3 that are missing.
  EXPECT_THAT(game.Prompts(), ElementsAre("110227(4 Hero badges)"));
}

TEST_F(HeroUpgradeTest, AtTheTopStarRowsReadMaxAndLateClicksEndSilently) {
  OpenGrowth();
  // The star changes behind the open window, so the button drawn for star 0 is still there to be
  // tapped.
  ada->Star = 1;
  game.Tap(kStrengthen);
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(game.Prompts(), IsEmpty());

  game.Tap("Panel/Tabs/Hero_40");
  EXPECT_EQ(Row("Hp"), "1320 ( Max )");
  // Armour gained nothing from steps, so only the bonus of star 0 is added: 50 + 10 = 60. At the
  // top star the bar is drawn full.
  EXPECT_EQ(Row("Armor"), "60 ( Max )");
  EXPECT_EQ(game.Widget<SliderState>(Join(kRight, "/Attr/Armor/Bar")).value, 1);
  EXPECT_TRUE(game.IsShown(Join(kRight, "/MaxNotice")));
  for (const char* const hidden :
       {kStrengthen, kUpStar, "Panel/Info/Right/StrengthenNeed", "Panel/Info/Right/StarNeed"}) {
    EXPECT_FALSE(game.IsShown(hidden)) << hidden;
  }
}

TEST_F(HeroUpgradeTest, TheCostsAloneHideBothSectionsAtTheTopStar) {
  OpenGrowth();
  ASSERT_TRUE(game.IsShown("Panel/Info/Right/StrengthenNeed"));
  ada->Star = 1;
  // Called on its own, without a redraw of the whole window, to show that this method hides both
  // sections itself.
  Get<HeroUpgrade>().InitUpgradeNeed();
  EXPECT_FALSE(game.IsShown("Panel/Info/Right/StrengthenNeed"));
  EXPECT_FALSE(game.IsShown("Panel/Info/Right/StarNeed"));
}

TEST_F(HeroUpgradeTest, TheComparisonShowsTheNextStarAndLeadsBackToTheFirstHero) {
  ada->HpLevel = 1;
  OpenGrowth();
  // Bo is compared, not the first hero, so that the return to Ada's tab at the end can be told
  // from a return to the last choice.
  game.Tap("Panel/Tabs/Hero_41");
  game.Tap("Panel/Info/Left/Compare");
  ASSERT_TRUE(game.IsOpen(UI_HEROUPGRADEINFO));
  EXPECT_FALSE(game.IsOpen(UI_HEROUPGRADE));
  EXPECT_EQ(game.Text("Panel/Bg/Title"), "Bo");
  EXPECT_EQ(game.Text("Panel/Now/Hp/Value"), "1000");
  EXPECT_EQ(game.Text("Panel/Next/Hp/Value"), "1300") << "a missing step row adds nothing";
  EXPECT_EQ(game.Rows("Panel/Next/Stars").size(), 1U);

  game.Tap("Panel/Bg/Close");
  EXPECT_TRUE(game.IsOpen(UI_HEROUPGRADE));
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Hero_40"));
}

TEST_F(HeroUpgradeTest, AStarRowIsKeyedByTheStarLessOneAndTheNextStarsRowFollowsIt) {
  ada->Star = 2;
  // The keys are written out to pin their layout: star 2 of hero 40 lies at 40 * 10000 + 1 =
  // 400001, and star 3 at 400002.
  HeroStarRow& two = EditRow<HeroStarRow>(kAda * 10000 + 1);
  two.star = 2;
  two.hplimit = 2;
  two.Hp = 500;
  EditRow<HeroStarRow>(kAda * 10000 + 2).star = 3;
  OpenGrowth();
  game.Tap("Panel/Info/Left/Compare");
  EXPECT_EQ(game.Text("Panel/Now/Hp/Value"), "1320") << "star 0 gave 20 and 300";
  // Star 1 has no steps or bonus and adds nothing, so the next star shows 1320 + 20 + 500 = 1840.
  EXPECT_EQ(game.Text("Panel/Next/Hp/Value"), "1840") << "two steps of 10 and star 2's 500";
  EXPECT_EQ(game.Rows("Panel/Now/Stars").size(), 2U);
  EXPECT_EQ(game.Rows("Panel/Next/Stars").size(), 3U);
}

TEST_F(HeroUpgradeTest, TheRecruitTabSortsLastAndOnlyWhileAHeroIsLeft) {
  EditRow<HeroRow>(42).Name = "Cy";
  OpenGrowth();
  // Tabs are ordered by name, and "zzzzz" comes after every name that starts with "Hero_".
  EXPECT_THAT(game.Rows("Panel/Tabs"), ElementsAre("Hero_40", "Hero_41", "zzzzz"));
  GameUI::closeUI(UI_HEROUPGRADE);
  AddHero(42);
  OpenGrowth();
  EXPECT_THAT(game.Rows("Panel/Tabs"), ElementsAre("Hero_40", "Hero_41", "Hero_42"));
  EXPECT_FALSE(game.IsShown("Panel/Recruit"));
}

TEST_F(HeroUpgradeTest, AHeroWithoutATableRowKeepsItsTabAsOnTheHeroScreen) {
  AddHero(99);
  OpenGrowth();
  EXPECT_THAT(game.Rows("Panel/Tabs"), ElementsAre("Hero_40", "Hero_41", "Hero_99"));
  game.Tap("Panel/Tabs/Hero_99");
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Hero_99"));
  EXPECT_FALSE(game.IsShown(kStrengthen));
}

TEST_F(HeroUpgradeTest, APlayerWithoutAHeroSeesTheRecruitPanel) {
  // The table rows of Ada and Bo remain, so there are still heroes to recruit and the recruit tab
  // is the one left to select.
  DataHero::Instance().Heros.clear();
  OpenGrowth();
  EXPECT_THAT(game.Rows("Panel/Tabs"), ElementsAre("zzzzz"));
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/zzzzz"));
  EXPECT_TRUE(game.IsShown("Panel/Recruit"));
  EXPECT_FALSE(game.IsShown("Panel/Info"));
}

/// Three heroes offered, Ada owned; the third recruit costs 800 gold from level 10.
class HeroRecruitTest : public HeroUpgradeTest {
 protected:
  HeroRecruitTest() {
    EditRow<HeroRow>(42).Name = "Cy";
    EditRow<HeroRow>(43).Name = "Dee";
    // Ada was added first, so cutting the list to one hero keeps her and drops Bo.
    DataHero::Instance().Heros.resize(1);
    Table<HeroCallRow>().Clear();
    EditRow<HeroCallRow>(1) = {.index = 1, .goldneed = 0, .levelneed = 1};
    // With one hero owned this row sets the price and level, not the free one before it.
    EditRow<HeroCallRow>(2) = {.index = 2, .goldneed = 800, .levelneed = 10};
    player.Level = 12;
    // The window opens last because its tabs and cards are drawn from the rows and heroes set up
    // above.
    OpenGrowth();
    game.Tap("Panel/Tabs/zzzzz");
  }
};

TEST_F(HeroRecruitTest, ThreeCardsShowOnePriceAndMarkTheOwnedHero) {
  // Dee has a table row too, but the grid stops at three cards.
  EXPECT_THAT(game.Column("Panel/Recruit/Grid", "Name"), ElementsAre("Ada", "Bo", "Cy"));
  EXPECT_THAT(game.Column("Panel/Recruit/Grid", "Price/Label"), ElementsAre("", "800", "800"));
  EXPECT_THAT(game.Column("Panel/Recruit/Grid", "Owned"), ElementsAre("Recruited", "", ""));
}

TEST_F(HeroRecruitTest, ATapAsksForTheLevelAndThePriceBeforeSendingTheTableId) {
  game.Tap("Panel/Recruit/Grid/Card0");
  EXPECT_THAT(game.Prompts(), ElementsAre("600107"));
  player.Level = 9;
  game.Tap("Panel/Recruit/Grid/Card1");
  EXPECT_THAT(game.Prompts(), ElementsAre("600108(10, 2)"));
  // Level 10 is just enough; at 9 the tap ended with the level prompt and no question about the
  // price.
  player.Level = 10;
  game.Tap("Panel/Recruit/Grid/Card1");
  EXPECT_THAT(game.Prompts(), ElementsAre("600105(800, Bo)"));
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Tap("Panel/Recruit/Grid/Card2");
  game.Yes();
  // The server refuses a recruit that the gold does not cover.
  EXPECT_THAT(game.Prompts(), ElementsAre("600105(800, Cy)", "110001"));
  EXPECT_THAT(game.Requests(), ElementsAre("SelHero(42)"));

  // Without a price row a tap on a hero not yet owned must end quietly, with no question asked.
  Table<HeroCallRow>().Clear();
  game.Tap("Panel/Recruit/Grid/Card1");
  EXPECT_THAT(game.Prompts(), IsEmpty());
}

}  // namespace

}  // namespace drossmere::headless
