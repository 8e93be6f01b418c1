/*
 * Works out the stars of a finished battle and shows them with the losses and rewards. OnStart
 * must run before SetValue, since it finds the widgets that SetValue fills. The result checkbox
 * also serves as the record of the win, which OnClickOK reads to choose between the reward wheel
 * and the next scene.
 */
#include "UI/FIGHTING_MAINUI/FightResult.h"

#include <algorithm>
#include <cstdint>

#include "Config/ItemAward.h"
#include "Config/ScreenKeys.h"
#include "Config/Screens.h"
#include "UI/FIGHTING_MAINUI/Losses.h"
#include "UI/UI_ACTIVITY/Zhuanpan.h"
#include "host/Common.h"
#include "host/SoundManager.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/VideoManager.h"
#include "host/World.h"
#include "host/stores/DataReward.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

constexpr int kMostStars = 3;
constexpr double kStarInterval = 0.3;
constexpr double kStarSeconds = 0.2;
constexpr std::string_view kStarSound = "Art/Sound/star";

// Below the level NO_DIE_CORPS the window lists no losses and shows a different text in their
// place.
bool BattlesCostSoldiers() { return PlayerInfo::Instance().Level >= Common::NO_DIE_CORPS; }

}  // namespace

int BattleStars(bool win) {
  using enum FIGHTING_TYPE;
  const FightingManager& battle = FightingManager::Instance();
  // For these two kinds the stars come ready in ResultStar and `win` is not consulted. The clamp
  // keeps them drawable: 5 becomes 3 and -1 becomes 0.
  if (battle.FightingType == PVP || battle.FightingType == PATH_OF_HERO) {
    return std::clamp(battle.ResultStar, 0, kMostStars);
  }
  if (!win) return 0;
  if (battle.FightingType == VIDEO) return kMostStars;

  // The player's losses are measured against the size of the enemy, not of the player's own army.
  const std::int64_t lost = battle.LeftCorps.GetDiePopulation();
  const std::int64_t enemy = battle.RightCorps.GetTotalPopulation();
  if (lost * 5 <= enemy) return kMostStars;
  return lost * 2 <= enemy ? 2 : 1;
}

void FightResult::OnStart() {
  m_Result = Find<Checkbox>("Corvel/Result");
  m_NoLoss = Find<Label>("Corvel/shibingNone");
  if (!BattlesCostSoldiers())
    m_NoLoss.SetLabelText(Util::GetStringManager("FightResult_OnStart_1"));
  BindClick("Corvel/OK", &FightResult::OnClickOK);
}

void FightResult::SetValue(bool win) {
  m_Result.SetChecked(win);
  // With no stars the loop does not run, and the star animations are left untouched.
  for (int star = 1, stars = BattleStars(win); star <= stars; ++star) AnimateStar(star);
  ShowDeadSoldiers();
  ShowRewards();
}

void FightResult::AnimateStar(int number) const {
  // The stars land one after another: the first starts at 0.3 s and ends at 0.5 s, the third
  // starts at 0.9 s and ends at 1.1 s. The sound has the same delay as its star.
  const double delay = kStarInterval * number;
  const Object star = Find(Join("Corvel/Star", number, "/Animation"));
  star.SetActive(true);
  star.SetLocalScale({2, 2, 2});
  Util::UtilTweenScale(star, kStarSeconds, {1, 1, 1})
      .SetTweenMethod(TweenMethod::EaseIn)
      .SetDelay(delay);
  SoundManager::PlaySound(kStarSound, delay);
}

void FightResult::ShowDeadSoldiers() const {
  const FightingManager& battle = FightingManager::Instance();
  // A replay takes its dead from VideoManager, other battles from the left army.
  const SoldierCounts dead = battle.FightingType == FIGHTING_TYPE::VIDEO
                                 ? VideoManager::Instance().DieSoliders
                                 : battle.LeftCorps.GetDieSoliders();
  m_NoLoss.SetActive(dead.empty() || !BattlesCostSoldiers());
  if (BattlesCostSoldiers()) {
    ShowLosses(Find<Grid>("Corvel/shibingGrid"), Find("Corvel/shibingItem"), dead);
  }
}

void FightResult::ShowRewards() const {
  const std::vector<Int2>& rewards = FightingManager::Instance().Rewards;
  Find("Corvel/jiangliNone").SetActive(rewards.empty());
  FillGrid(Find<Grid>("Corvel/jiangliGrid"), Find("Corvel/jiangliItem"), rewards,
           [](Object cell, Int2 reward) {
             LuaManager::AddComponent<ItemAward>(cell)->SetByItemID(reward.field1, reward.field2);
           });
}

/// The window stays: the next scene replaces it, or the wheel opens over it.
void FightResult::OnClickOK() {
  const FightingManager& battle = FightingManager::Instance();
  // A won campaign battle with a reward pending goes to the wheel and loads no scene here.
  if (m_Result.IsChecked() && battle.IsPve && DataReward::Instance().IsPveReward) {
    return Open<Zhuanpan>().InitItemsByPve();
  }
  const bool isRaid = battle.FightingType == FIGHTING_TYPE::PVP;
  World::LoadLevelAsync_lua(isRaid ? World::Scene::PVP : World::Scene::CITY);
}

}  // namespace drossmere
