/*
 * Fills a castle's portrait and keeps its HP bar. SetCastle stores the maximum that later calls of
 * SetHp measure against, and the kind of battle decides whether flag and rank appear.
 */
#include "UI/FIGHTING_MAINUI/Head.h"

#include <algorithm>

#include "Config/Amounts.h"
#include "host/Util.h"
#include "host/tables/Progress.h"

namespace drossmere {

void Head::SetCastle(const std::optional<CastleInfo>& castle, CAMP_ENUM side) {
  if (!castle) return;
  Find<Label>("Name").SetLabelText(castle->Name);
  Find("Vip").SetActive(castle->VipLevel > 0);
  Find<Label>("Lv").SetLabel(castle->Level);
  // A castle carries no player id, so the side stands in for one.
  Util::SetHeadUrl(Find<Sprite>("Head"), static_cast<int>(side), castle->Head, castle->HeadUrl);
  // Has to come before SetHp, which divides by it.
  m_MaxHp = castle->MAXHP;
  SetHp(castle->CURHP);
  ShowFlag(castle->Country);
  ShowRank(castle->Feat);
}

void Head::SetHp(int hp) {
  // A blow may take more than is left, so -30 of 200 is shown as 0 of 200. There is no upper limit
  // here.
  hp = std::max(hp, 0);
  Find<Slider>("HpBar").SetValue(Fraction(hp, m_MaxHp));
  Find<Label>("HpBar/Label").SetLabelText(OutOf(hp, m_MaxHp));
}

void Head::ShowFlag(int country) const {
  using enum FIGHTING_TYPE;
  const FIGHTING_TYPE type = FightingManager::Instance().FightingType;
  const bool betweenPlayers = type == PVP || type == LEGION_WAR || type == VIDEO;
  const auto flag = Find<Sprite>("Flag");
  flag.SetActive(betweenPlayers);
  if (betweenPlayers) Util::SetFlag(flag, country);
}

void Head::ShowRank(int feat) const {
  const bool isRaid = FightingManager::Instance().FightingType == FIGHTING_TYPE::PVP;
  Find("Rank").SetActive(isRaid);
  if (!isRaid) return;
  // A feat value without a rank row leaves the icon as it was, but the number is still shown.
  if (const RankRow* rank = Util::getRankData(feat)) {
    Find<Sprite>("Rank/Rank").SetSpriteName(rank->Icon);
  }
  Find<Label>("Rank/Feat").SetLabelText(feat);
}

}  // namespace drossmere
