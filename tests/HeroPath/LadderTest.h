#pragma once

#include "Config/Looks.h"
#include "headless/state/Ladder.h"
#include "host/tables/HeroPath.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

/// A fresh run on a ladder of 13 steps, whose odd steps are battles and whose every sixth is a big
/// box.
class LadderTest : public GameTest {
 protected:
  static constexpr const char* kHubButton = "Chat/Panel/Grid/3_HeroPath/Button";
  static constexpr Color kGrey{0.78, 0.78, 0.78};

  LadderTest() {
    SetLength(13);
    run = {};
    offers.starsForLevels = {5};
    CounterOf(Counter::LadderResetsUsed) = {.count = 0, .max = 1};
  }

  static void SetLength(int steps) {
    Table<HeroPathRow>().Clear();
    for (int step = 1; step <= steps; ++step) {
      const HeroPathStep box = step % 6 == 0 ? HeroPathStep::BigBox : HeroPathStep::SmallBox;
      Table<HeroPathRow>().Put({.index = step,
                                .type = step % 2 == 1 ? HeroPathStep::Battle : box,
                                .name = Join("Place ", step)});
    }
  }

  /// The path of a step's button, or of something in it.
  static std::string Step(int step, std::string_view child = {}) {
    const std::string group = step == 1 ? "" : Join("Table[", (step + 4) / 6, "]/");
    return Join("UI_HEROPATH:Panel/Center/", group, "Step", step, child.empty() ? "" : "/", child);
  }

  /// Opens the ladder afresh, with that battle next.
  void OpenAt(int step) {
    run.step = step;
    game.Show(CITY_MAIN);
    PublishLadder();
    GameUI::openUI(UI_HEROPATH);
    game.Settle();
  }

  LadderRun& run = Store<LadderRun>();
  LadderOffers& offers = Store<LadderOffers>();
  HeroPathAttribute& ladder = HeroPathAttribute::Instance();
};

}  // namespace drossmere::headless
