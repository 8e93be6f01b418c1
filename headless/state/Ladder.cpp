/*
 * Keeps the ladder in two stores, the offers that are the same for every player and the run of
 * this one, and answers `HeroPathAttribute` from them. `PublishLadder` copies the run into the
 * public fields. The star and box getters read the run directly, while `GetFormation` and
 * `IsOverHeroPath` go by `CurIndex` and so follow a changed run only after the next publishing.
 */
#include "headless/state/Ladder.h"

#include <algorithm>

#include "headless/state/Loader.h"
#include "host/tables/HeroPath.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, LadderOffers& offers) {
  in.Listed(offers);
  in.RequireUnique(offers.heroes, &HeroPathInviteInfo::heroId);
}

void LoadLadder(Loader& load) {
  load.Table<HeroPathRow>("TableHeroPath");
  load.File<LadderOffers>("samples/Ladder.json");
  load.Player<LadderRun>("Ladder");
}

/// The first troop level that the run's stars have not reached.
static std::vector<int>::const_iterator NextLevel() {
  // The search needs `starsForLevels` in ascending order. A threshold that is met exactly counts
  // as reached: with thresholds 10 and 30, a total of 10 finds 30.
  const std::vector<int>& levels = Store<LadderOffers>().starsForLevels;
  return std::upper_bound(levels.begin(), levels.end(), HeroPathAttribute::Instance().GetMaxStar());
}

void PublishLadder() {
  const LadderRun& run = Store<LadderRun>();
  HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  ladder.CurIndex = run.step;
  ladder.IsInvite = run.invitedHero.has_value();
  // Needs `CurIndex` from above, since `IsOverHeroPath` compares that field with the number of
  // steps.
  ladder.IsOver = ladder.IsOverHeroPath();
  const auto next = NextLevel();
  // Past the last threshold there is no next level to name, so the field gets the invalid mark.
  ladder.NeedMaxStar = next == Store<LadderOffers>().starsForLevels.end() ? kInvalidInt32 : *next;
}

}  // namespace headless

using namespace headless;

int HeroPathAttribute::GetMaxInstance() const {
  return static_cast<int>(TableManager::TableHeroPath().Count());
}

int HeroPathAttribute::GetInstanceStar(int step) const {
  const auto& stars = Store<LadderRun>().stars;
  const auto found = stars.find(step);
  return found == stars.end() ? 0 : found->second;
}

// Counts one higher than the run does: `GetStar(3)` answers the stars stored for step 2.
int HeroPathAttribute::GetStar(int step) const { return GetInstanceStar(step - 1); }

bool HeroPathAttribute::IsOpenBox(int step) const {
  const std::vector<int>& open = Store<LadderRun>().openBoxes;
  return std::find(open.begin(), open.end(), step) != open.end();
}

std::vector<Int3> HeroPathAttribute::GetFormation() const {
  const auto& enemies = Store<LadderOffers>().enemies;
  const auto found = enemies.find(CurIndex);
  return found == enemies.end() ? std::vector<Int3>{} : found->second;
}

int HeroPathAttribute::GetSelfCorpsLevel() const {
  // With thresholds 10 and 30, a total of 5 gives level 1, 10 gives level 2 and 30 gives level 3.
  return 1 + static_cast<int>(NextLevel() - Store<LadderOffers>().starsForLevels.begin());
}

int HeroPathAttribute::GetMaxStar() const {
  int total = 0;
  for (const auto& [step, stars] : Store<LadderRun>().stars) total += stars;
  return total;
}

bool HeroPathAttribute::IsOverHeroPath() const { return CurIndex > GetMaxInstance(); }

}  // namespace drossmere
