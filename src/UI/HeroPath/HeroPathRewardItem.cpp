/*
 * Extends the coin window: the base `Init` stores the row and shows the coins, then the item grid
 * is filled.
 */
#include "UI/HeroPath/HeroPathRewardItem.h"

#include "Config/ItemAward.h"
#include "UI/HeroPath/LadderRules.h"

namespace drossmere {

void HeroPathRewardItem::Init(const HeroPathRow& box) {
  HeroPathReward::Init(box);
  ItemAward::SetAwardItemsByInt2(Find<Grid>("Panel/Center/ItemGrid"), Find("Panel/Center/CopyItem"),
                                 BoxItems(box));
}

}  // namespace drossmere
