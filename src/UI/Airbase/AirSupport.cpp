/*
 * Keeps a plane's id and redraws its list row from the store on each UpdateInfo, so a change of
 * ownership shows without rebuilding the list.
 */
#include "UI/Airbase/AirSupport.h"

#include "host/stores/AirSupportAttribute.h"

namespace drossmere {

void AirSupport::Set(int tableId) {
  m_TableId = tableId;
  UpdateInfo();
}

void AirSupport::UpdateInfo() {
  const AirSupportRow* plane = AirSupportAttribute::GetDataByTableId(m_TableId);
  if (!plane) return;
  const AirSupportRef owned = AirSupportAttribute::GetInfoByTableId(m_TableId);

  const auto icon = Find<Sprite>("Icon");
  icon.SetSpriteName(plane->Icon);
  Find("Locked").SetActive(!owned);
  // A plane not owned has no record to read, so the null test comes first and the mark is cleared.
  Find<Checkbox>("OutFighting").SetChecked(owned && owned->IsOutFighting);
  if (owned) {
    icon.SetColor(kWhite);
  } else {
    Find<Label>("Locked/Label").SetLabel(plane->Level);
  }
}

}  // namespace drossmere
