/*
 * These tests cover the window in which a player picks a hero: which cards it offers, how a tapped
 * card reacts, and what the OK button sends. The fixture writes four hero rows and one owned hero,
 * and each test then opens the window and taps. The first card counts as chosen until another is
 * tapped, and the server's answer adds the hero and closes the window.
 */
#include "UI/Hero/SelHero.h"
#include "headless/state/Heroes.h"
#include "host/stores/DataHero.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

/// Ada and Cy are offered; Bo is owned, and Dee is never a first hero.
class SelHeroTest : public GameTest {
 protected:
  SelHeroTest() {
    Table<HeroRow>().Clear();
    DataHero::Instance().Heros.clear();
    // The list decides who is offered: Dee's is empty, so she gets no card, and Cy's repeated
    // entry must still give one card, not two.
    for (const auto& [id, name, list] : {std::tuple{40, "Ada", std::vector{1}},
                                         {41, "Bo", {2}},
                                         {42, "Cy", {3, 3}},
                                         {43, "Dee", {}}}) {
      HeroRow& row = EditRow<HeroRow>(id);
      row.Name = name;
      row.needInstanceId = list;
      row.Bone = {"Art/Model/Hero/Orlen_0"};
    }
    // Bo has a list like the others, so owning him is the only thing that keeps him out of the
    // grid.
    AddHero(41);
  }

  void OpenChoice() {
    GameUI::openUI(UI_SELHERO);
    game.Settle();
  }
};

TEST_F(SelHeroTest, OffersOneCardForEachHeroNotOwnedAndSendsTheFirstUntilAnotherIsTapped) {
  OpenChoice();
  EXPECT_THAT(game.Rows("Panel/Grid"), ElementsAre("Hero_40", "Hero_42"));
  // The enlarged card marks the choice, so the default choice is visible before any tap.
  EXPECT_EQ(game.LookOf("Panel/Grid/Hero_40").scale, Vector3(1.1, 1.1, 1.1));
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Requests(), ElementsAre("SelHero(40)"));
}

TEST_F(SelHeroTest, TheLastTappedCardIsEnlargedSpeaksAndIsSent) {
  HoldAnswers();
  OpenChoice();
  game.Tap("Panel/Grid/Hero_42/Button");
  EXPECT_EQ(game.LookOf("Panel/Grid/Hero_42").scale, Vector3(1.1, 1.1, 1.1));
  EXPECT_EQ(game.LookOf("Panel/Grid/Hero_40").scale, Vector3(1, 1, 1));
  const Strings sounds = game.Sounds();
  ASSERT_EQ(sounds.size(), 1U);
  // Either of two clips may play, so both are accepted, but exactly one sound must be heard.
  EXPECT_THAT(sounds[0], testing::AnyOf(HasSubstr("hero/4201"), HasSubstr("hero/4203")));
  EXPECT_EQ(game.TweenOf("Panel/Grid/Hero_42/Model/Orlen_0", TweenKind::Animation)->clip,
            "victory");
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Requests(), ElementsAre("SelHero(42)"));
}

TEST_F(SelHeroTest, TheAnswerAddsTheHeroAndClosesTheChoice) {
  OpenChoice();
  game.Tap("Panel/Yes");
  EXPECT_FALSE(game.IsOpen(UI_SELHERO));
  EXPECT_NE(DataHero::Instance().GetHeroByTableId(40), nullptr);
}

TEST_F(SelHeroTest, WithNothingOfferedOkSendsNothingEvenAfterAnEarlierChoice) {
  OpenChoice();
  game.Tap("Panel/Grid/Hero_42/Button");
  game.Cause("dismiss");
  AddHero(40);
  AddHero(42);
  OpenChoice();
  EXPECT_THAT(game.Rows("Panel/Grid"), IsEmpty());
  // The earlier choice of Cy must not outlive its opening, or OK would send a hero the player
  // already owns.
  EXPECT_EQ(Get<SelHero>().m_Index, 0);
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Requests(), IsEmpty());
}

}  // namespace

}  // namespace drossmere::headless
