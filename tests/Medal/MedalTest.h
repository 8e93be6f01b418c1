#pragma once

#include <memory>

#include "host/stores/DataHero.h"
#include "host/tables/Medals.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

/// The veteran's first hero, with the medals that a test gives it, and four medals of ten levels
/// whose figures the tests set.
class MedalTest : public GameTest {
 protected:
  static constexpr int kHero = 1;  ///< Its table id; its `HeroId` is `kHeroId`.
  static constexpr int kHeroId = 1;
  static constexpr int kValour = 10000;  ///< Quality 1, from level 5, free.
  static constexpr int kCross = 20000;   ///< Quality 2, from level 10, for coins.
  static constexpr int kEagle = 30000;   ///< Quality 3, from level 18, for diamonds.
  static constexpr int kStar = 40000;    ///< Quality 4, from level 25, for gold.

  MedalTest() {
    for (const HeroRef& each : DataHero::Instance().Heros) each->Medals.clear();
    player.Level = 22;
  }

  HeroRef Hero() const { return DataHero::Instance().GetHeroByTableId(kHero); }

  /// Gives the hero a medal.
  MedalRef Give(int medalId, int level = 1, int exp = 0, int grade = 1) {
    auto medal = std::make_shared<HeroMedalInfo>(
        HeroMedalInfo{.TableId = medalId, .Level = level, .Exp = exp, .StarLv = grade});
    Hero()->Medals.push_back(medal);
    return medal;
  }

  /// Each level of a medal needs `perLevel` experience, up to its top level 10.
  static void SetNeeds(int medalId, int perLevel) {
    for (int level = 1; level < 10; ++level)
      EditRow<MedalAttributeRow>(medalId + level).needExp = perLevel;
  }
};

}  // namespace drossmere::headless
