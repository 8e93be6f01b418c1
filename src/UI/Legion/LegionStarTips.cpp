/*
 * Shows the legion's refresh count beside the goal from LuckGoal, the same pair that the shop tab
 * writes on its luck bar. Without settings row 1 the label keeps its text.
 */
#include "UI/Legion/LegionStarTips.h"

#include "UI/Legion/LegionShopRules.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionConfig.h"

namespace drossmere {

void LegionStarTips::OnStart() { BindClick("Panel/Bg/Close", &LegionStarTips::OnClickClose); }

void LegionStarTips::Init() {
  const LegionConfigRow* const settings = TableManager::TablelegionConfig().GetElement(1);
  if (!settings) return;
  Find<Label>("Panel/Label").SetLabel(DataLegion::Instance().RefreshCount, LuckGoal(*settings));
}

}  // namespace drossmere
