/*
 * Shows one item's name, description and picture; the boss window opens it on a reward click and
 * passes the item's table row.
 */
#include "UI/Legion/Boss/LegionBossRewardTips.h"

namespace drossmere {

void LegionBossRewardTips::OnStart() {
  BindClick("Panel/Bg/Close", &LegionBossRewardTips::OnClickClose);
}

void LegionBossRewardTips::InitByData(const ItemRow& item) {
  Find<Label>("Panel/Bg/Title").SetLabelText(Util::GetItemNameWithQuality(item));
  Find<Label>("Panel/Text").SetLabelText(item.Description);
  Find<Sprite>("Panel/Image").SetSpriteName(item.Image3D);
}

}  // namespace drossmere
