/*
 * Checks the unit tip: which numbers it shows, where it stands and what closes it. Init takes the
 * numbers from the unit's table row, while InitData puts given ones in place of some of them, and
 * the same open window is filled again and again to show that nothing of the last filling stays.
 */
#include "UI/PveMap/CoprsTips.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using CoprsTipsTest = GameTest;

TEST_F(CoprsTipsTest, ShowsAUnitUntilTheNextTouch) {
  constexpr int kUnit = 77;
  // The cast assigns just the UnitRow part of the row and leaves the rest of the CorpsRow as it
  // was.
  static_cast<UnitRow&>(EditRow<CorpsRow>(kUnit)) = {
      kUnit, "Pikemen", ATTACK_TYPE::BIGBANG, ARMOR_TYPE::COMPLEX, 11, 22, 33, 4};
  EditRow<HeroRow>(kUnit).Name = "Ash";
  const auto lines = [this] { return game.Column("Panel/Grid", "Label"); };

  CoprsTips& tips = Open<CoprsTips>();
  tips.Init(kUnit + 1, false);
  EXPECT_EQ(game.Text("Panel/Name"), "");
  tips.Init(kUnit, false);
  EXPECT_THAT(lines(), ElementsAre("Attack 11 (Explosive)", "Armour 22 (Heavy)", "Hit points 33",
                                   "Range 4"));
  // The three numbers are hit points, attack and armour, in that order; the range still comes from
  // the row. Invalid hit points hide their line, and the next Init has to bring it back.
  tips.InitData(kUnit, false, 1, 2, 3);
  EXPECT_THAT(lines(),
              ElementsAre("Attack 2 (Explosive)", "Armour 3 (Heavy)", "Hit points 1", "Range 4"));
  tips.InitData(kUnit, false, kInvalidInt32, 2, 3);
  EXPECT_FALSE(game.IsShown("Panel/Grid/Info3"));
  tips.Init(kUnit, false);
  EXPECT_EQ(game.Text("Panel/Grid/Info3/Label"), "Hit points 33");

  game.Cause("inspect hero 77");
  EXPECT_EQ(game.Text("Panel/Name"), "Ash");
  game.Tap(game.Controls().front());
  EXPECT_FALSE(game.IsOpen(UI_COPYSTIPS));
  EXPECT_THROW(game.Cause("inspect hero 78"), CommandError);
}

TEST_F(CoprsTipsTest, StandsLeftOfThePointAndNoHigherThanTheScreenAllows) {
  game.Show(UI_COPYSTIPS);
  // The panel stands 190 left of the point, at 200 - 190 = 10. A height of -40 is kept, and 101 is
  // held to 100.
  for (const auto& [y, shownAt] : {std::pair{-40, -40}, {101, 100}}) {
    Get<CoprsTips>().SetPos({200, y});
    EXPECT_EQ(game.LookOf("Panel").position, Vector3(10, shownAt));
  }
}

}  // namespace

}  // namespace drossmere::headless
