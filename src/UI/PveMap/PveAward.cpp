/*
 * Lists a chapter's star rewards and lets the player claim them. Instantiate stores the chapter
 * and its star count, and FillTier compares each tier with them. A claim sends chapter and tier to
 * the server and does not redraw the row itself. OnShow and OnHide are a pair: the touch that one
 * closes, the other opens again.
 */
#include "UI/PveMap/PveAward.h"

#include <span>

#include "Config/Rows.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/UITouch.h"
#include "host/stores/DataPveMap.h"

namespace drossmere {

namespace {

constexpr Color kOutOfReach{0.5, 0.5, 0.5};

}  // namespace

void PveAward::OnStart() { BindClick("Panel/Bg/Close", &PveAward::OnClickClose); }

void PveAward::OnShow() { UITouch::OnCloseTouch(); }

void PveAward::OnHide() { UITouch::OnOpenTouch(); }

void PveAward::Instantiate(int chapter) {
  m_Index = chapter;
  m_Star = DataPveMap::GetMaxStarCount(chapter);
  const InstanceRewardRow* rewards = TableManager::TableInstanceReward().GetElement(chapter);
  // A chapter without a reward row yields an empty span, so no tier is drawn.
  const auto tiers = rewards ? std::span(rewards->item) : std::span<const StarRewardTier>();
  // The naming callback raises this and the filling one reads it, so the first row is "AwardItem1"
  // and is claimed as tier 1.
  int tier = 0;
  FillGrid(
      Find<Grid>("Panel/Items/Grid"), Find("Panel/AwardItem"), tiers,
      [&](const StarRewardTier&) { return Join("AwardItem", ++tier); },
      [&](Object row, const StarRewardTier& reward) { FillTier(row, tier, reward); });
}

void PveAward::FillTier(Object row, int tier, const StarRewardTier& reward) {
  row.FindChild<Label>("NeedStar/Label").SetLabelText(reward.stars);
  row.FindChild<Label>("GetMoney/Label").SetLabelText(TABLE::ValueOr(reward.money.field2, 0));
  row.FindChild<Label>("GetPowerNode/Label").SetLabelText(TABLE::ValueOr(reward.power.field2, 0));

  const bool isReached = m_Star >= reward.stars;
  // All claims of a chapter share one integer, with a bit looked up by tier number.
  const bool isClaimed =
      isReached && Util::getIntegerSomeBit(DataPveMap::GetAwardTypeByIndex(m_Index), tier) == 1;
  row.FindChild<Checkbox>("Already").SetChecked(isClaimed);
  const auto claim = row.FindChild<Button>("Get");
  // With 6 stars, an unclaimed tier that needs 6 can be claimed, while one that needs 9 is
  // disabled and also greyed below.
  claim.SetButtonEnable(isReached && !isClaimed);
  if (!isReached) claim.FindChild("Background").SetColor(kOutOfReach);
  BindClick(claim, &PveAward::OnClickGet, tier);
}

void PveAward::OnClickGet(int tier) { GGameClientMessages::ExchangeAward(m_Index, tier); }

}  // namespace drossmere
