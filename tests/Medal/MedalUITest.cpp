/*
 * Tests the medal hall, with its hero tabs and medal cards, and the window that unlocks a medal. A
 * card leads to the detail window when its medal is unlocked and to the unlock window when it
 * isn't. The unlock window checks the player's level, asks about the price and sends the purchase;
 * the hall's card and hero panel are then refreshed through UpdateMedal. The player stands at
 * level 22, which reaches the free and the coin medal but not the one that opens at 25. Where
 * several windows are open, a path starts with the name of the one it means.
 */
#include "UI/Medal/MedalOpen.h"
#include "UI/Medal/MedalUI.h"
#include "host/tables/Medals.h"
#include "tests/Medal/MedalTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kCards = "Panel/Medals/Scroll/Grid";

class MedalUITest : public MedalTest {
 protected:
  void OpenHall() {
    Open<MedalUI>().Init();
    game.Settle();
  }

  // Without a part the path is that of the card itself, which is what a tap needs. With one it
  // leads to a label or picture inside the card.
  std::string Card(std::string_view name, std::string_view part = "") const {
    return Join(kCards, "/", name, part.empty() ? "" : "/", part);
  }

  // Opens the unlock window directly, without the hall, so these tests don't depend on the cards.
  void OpenUnlock(int medalId) {
    Open<MedalOpen>().Init(kHero, medalId);
    game.Settle();
  }
};

TEST_F(MedalUITest, ShowsATabForEachHeroAndACardForEveryMedal) {
  Give(kEagle, 4, 10, 3);
  OpenHall();
  // Compared with the store and not with a fixed number, since the player's heroes come from the
  // host's data.
  EXPECT_EQ(game.Rows("Panel/Heroes/Grid").size(), DataHero::Instance().Heros.size());
  EXPECT_TRUE(game.IsChecked("Panel/Heroes/Grid/Tab"));
  EXPECT_EQ(game.Text("Panel/Hero/Name"), Hero()->Data()->Name);
  EXPECT_EQ(game.Picture("Panel/Hero/Stars/Star2"), "Star1");
  EXPECT_EQ(game.Picture("Panel/Hero/Stars/Star3"), "Star2");

  // By quality, lowest first, then by kind.
  EXPECT_THAT(game.Rows(kCards), ElementsAre("Medal0101", "Medal0202", "Medal0303", "Medal0404"));
  EXPECT_EQ(game.Text(Card("Medal0303", "Lv")), "Lv:4");
  EXPECT_EQ(game.Text(Card("Medal0303", "Star1")), "3");
  EXPECT_EQ(game.Text(Card("Medal0303", "Name")), "[b45cff]Order of the Eagle[-]");
  EXPECT_FALSE(game.IsShown(Card("Medal0303", "Lock")));
  EXPECT_EQ(game.LookOf(Card("Medal0303", "Shadow")).color, (Color{0.004, 0.004, 0.004, 0.47}));

  // The hero owns this medal, so the card opens the detail window and not the one for unlocking.
  game.Tap(Card("Medal0303"));
  ASSERT_TRUE(game.IsOpen(UI_MEDALINFO));
  EXPECT_EQ(game.Text("UI_MEDALINFO:Panel/Info/Lv"), "Lv:4");
}

// The lock shows its level in white once the player has reached it and in red before. At level 22
// that gives white for the medal from level 10 and red for the one from level 25.
TEST_F(MedalUITest, ALockedCardShowsWhatUnlocksIt) {
  struct Case {
    int medalId;
    const char* card;
    bool locked;
    Color level;
    bool priced;
  };
  // The free medal's level is reached; the coin medal waits for its price; the gold medal for
  // both, which counts as waiting for the level.
  for (const Case& c : {Case{kValour, "Medal0101", false, kWhite, false},
                        Case{kCross, "Medal0202", true, kWhite, true},
                        Case{kStar, "Medal0404", true, kRed, true}}) {
    SCOPED_TRACE(c.card);
    OpenHall();
    EXPECT_EQ(game.IsShown(Card(c.card, "Lock")), c.locked);
    // An open card has no lock whose level or price could be looked at.
    if (!c.locked) continue;
    EXPECT_EQ(game.LookOf(Card(c.card, "Lock/Lv")).color, c.level);
    EXPECT_EQ(game.IsShown(Card(c.card, "Lock/Money")), c.priced);
    game.Tap(Card(c.card));
    EXPECT_TRUE(game.IsOpen(UI_MEDALOPEN));
    // Closed again so that the next pass can't find the window still open from this one.
    GameUI::closeUI(UI_MEDALOPEN);
  }
  // With no gold at all the price of 500 can't be paid, and the hall has to be opened again to
  // show it in red.
  SetItem(ITEM_ID::GOLD, 0);
  OpenHall();
  EXPECT_EQ(game.Text(Card("Medal0404", "Lock/Money")), "500");
  EXPECT_EQ(game.LookOf(Card("Medal0404", "Lock/Money")).color, kRed);
}

TEST_F(MedalUITest, AnUnlockChangesItsCardAndTheHeroPanel) {
  OpenHall();
  // The record and the power are changed behind the window's back, so the card and the panel can
  // only be right if UpdateMedal reads them again.
  Give(kCross);
  Hero()->Fighting = 2500;
  Get<MedalUI>().UpdateMedal(kCross);
  game.Wait(0.6);
  EXPECT_FALSE(game.IsShown(Card("Medal0202", "Lock")));
  EXPECT_EQ(game.Text("Panel/Hero/Power/Label"), "2500");
  // The same card would have led to the unlock window before; now it opens the detail.
  game.Tap(Card("Medal0202"));
  EXPECT_TRUE(game.IsOpen(UI_MEDALINFO));

  // A medal without a card refills the panel only.
  Hero()->Fighting = 2600;
  // No card has this id. The call must get past the missing card and still refresh the power
  // figure.
  Get<MedalUI>().UpdateMedal(99999);
  game.Wait(0.6);
  // The detail window opened above is still there, so the path names the hall.
  EXPECT_EQ(game.Text("UI_MEDAL:Panel/Hero/Power/Label"), "2600");
}

TEST_F(MedalUITest, APlayerWithoutHeroesHasNoTabsAndNoCards) {
  // There is no first hero to select, and the hall must open without one.
  DataHero::Instance().Heros.clear();
  OpenHall();
  EXPECT_THAT(game.Rows("Panel/Heroes/Grid"), IsEmpty());
  EXPECT_THAT(game.Rows(kCards), IsEmpty());
}

TEST_F(MedalUITest, TheUnlockWindowDescribesTheMedal) {
  OpenUnlock(kCross);
  EXPECT_EQ(game.Text("Panel/Title"), "Iron Cross");
  EXPECT_EQ(game.Text("Panel/Quality"), "[3498ff]Fine");
  EXPECT_EQ(game.Text("Panel/Level"), "Unlocks from player level 10");
  EXPECT_EQ(game.Text("Panel/Growth"), "Growth per star: 1.2");
  EXPECT_EQ(game.Text("Panel/Price/Money"), "20000");
  // The medal is shown as it will be after the purchase, at level 1 and without its lock.
  EXPECT_EQ(game.Text("Panel/Card/Lv"), "Lv:1");
  EXPECT_FALSE(game.IsShown("Panel/Card/Lock"));

  SetItem(ITEM_ID::MONEY, 100);
  // Called once while the hall isn't open and once more when it is. The unlock window's price is
  // then marked red, as 100 coins don't cover 20000.
  Get<MedalUI>().UpdateMedalMoneyColor();
  OpenHall();
  Get<MedalUI>().UpdateMedalMoneyColor();
  EXPECT_EQ(game.Text("UI_MEDALOPEN:Panel/Price/Money"), "[ff0000]20000");
}

TEST_F(MedalUITest, UnlockingAsksThenBuysOnTheNextFrame) {
  OpenUnlock(kCross);
  game.Tap("Panel/Open");
  EXPECT_THAT(game.Prompts(), ElementsAre("10003(20000, Coins, Iron Cross)"));
  // Declining leaves the window open, so the same button can be tapped again below.
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap("Panel/Open");
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(Join("OnBuyMedal(", kHeroId, ", ", kCross, ")")));
  EXPECT_FALSE(game.IsOpen(UI_MEDALOPEN));
  // The host has answered, and the hero now has the record.
  EXPECT_TRUE(Hero()->GetMedalInfo(kCross));
}

TEST_F(MedalUITest, AShortfallIsBoughtForTheMedalThatWasAskedAbout) {
  SetItem(ITEM_ID::MONEY, 0);
  OpenUnlock(kCross);
  game.Tap("Panel/Open");
  game.Prompts();
  // The first Yes agrees to the purchase. As there are no coins, an offer for the shortfall comes
  // next.
  game.Yes();
  // The window shows another medal meanwhile; the retry still buys the first.
  Get<MedalOpen>().Init(kHero, kEagle);
  // The second Yes accepts that offer. The medal asked about must have been kept with the question
  // and not be read from the window, which shows another one by now.
  game.Yes();
  EXPECT_THAT(game.Requests(), Contains(Join("OnBuyMedal(", kHeroId, ", ", kCross, ")")));
  EXPECT_FALSE(game.IsOpen(UI_MEDALOPEN));
}

TEST_F(MedalUITest, UnlockingBelowTheLevelOrWithoutAPriceSendsNothing) {
  // The level is checked before the price: the prompt names level 25 and no price is asked.
  OpenUnlock(kStar);
  game.Tap("Panel/Open");
  EXPECT_THAT(game.Prompts(), ElementsAre("110100(25)"));

  // A medal that only waits for a level has no price to pay once it is reached.
  OpenUnlock(kValour);
  EXPECT_FALSE(game.IsShown("Panel/Price"));
  game.Tap("Panel/Open");
  EXPECT_THAT(game.Prompts(), IsEmpty());
  // Below level 5 the free medal answers with its level as well, although it stayed silent at
  // level 22.
  player.Level = 3;
  game.Tap("Panel/Open");
  EXPECT_THAT(game.Prompts(), ElementsAre("110100(5)"));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

// A free medal opens in the hall once the player's level reaches it: its card, unlocked, opens the
// hero's record of it. The coin medal beside it stays locked behind its price.
TEST_F(MedalUITest, TheHallOpensTheFreeMedalsThatThePlayersLevelReaches) {
  // The level comes from the row whose id is the medal's own, so the test follows the table
  // whatever levels it holds.
  const auto openLevel = [](int medalId) {
    return TableManager::TableMedalAttribute().GetElement(medalId)->openLev;
  };
  // One level short, to catch the medal on the last level at which it is still locked.
  player.Level = openLevel(kValour) - 1;
  OpenHall();
  EXPECT_TRUE(game.IsShown(Card("Medal0101", "Lock")));
  // The hall is closed before the level changes and opened afresh, so its cards are built for the
  // new level.
  GameUI::closeUI(UI_MEDAL);

  while (player.Level < openLevel(kCross)) game.Cause("level-up");
  OpenHall();
  EXPECT_FALSE(game.IsShown(Card("Medal0101", "Lock")));
  EXPECT_EQ(game.Text(Card("Medal0101", "Lv")), "Lv:1");
  // The player has now reached this medal's level too, so the price is all that keeps it locked.
  EXPECT_TRUE(game.IsShown(Card("Medal0202", "Lock")));
  EXPECT_TRUE(game.IsShown(Card("Medal0202", "Lock/Money")));
  // The detail window needs a record on the hero. That it opens shows that the medal was really
  // granted and the card not just drawn without its lock.
  game.Tap(Card("Medal0101"));
  ASSERT_TRUE(game.IsOpen(UI_MEDALINFO));
  EXPECT_EQ(game.Text("UI_MEDALINFO:Panel/Info/Lv"), "Lv:1");
  // Level 1 has the row after the medal's own id, and the title is taken from there.
  EXPECT_EQ(game.Text("UI_MEDALINFO:Panel/Title"),
            TableManager::TableMedalAttribute().GetElement(kValour + 1)->name);
}

}  // namespace

}  // namespace drossmere::headless
