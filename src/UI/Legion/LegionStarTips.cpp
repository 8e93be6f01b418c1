#include "UI/Legion/LegionStarTips.h"

#include "host/stores/DataLegion.h"
#include "host/tables/LegionConfig.h"
#include "host/tables/LegionShops.h"

namespace drossmere {

void LegionStarTips::OnStart() { BindClick("Panel/Bg/Close", &LegionStarTips::OnClickClose); }

void LegionStarTips::Init() {
  const LegionConfigRow* const settings = TableManager::TablelegionConfig().GetElement(1);
  if (!settings) return;
  Find<Label>("Panel/Label")
      .SetLabel(DataLegion::Instance().RefreshCount, settings->luckVal.field3);
}

}  // namespace drossmere
