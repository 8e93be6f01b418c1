/*
 * Shows the description from a plane's table row, and leaves the label as it is when the id has no
 * row.
 */
#include "UI/Airbase/AirBaseInfo.h"

#include "host/tables/Planes.h"

namespace drossmere {

void AirBaseInfo::Init(int tableId) {
  if (const AirSupportRow* plane = TableManager::TableAirSupport().GetElement(tableId)) {
    Find<Label>("Panel/Panel/Label").SetLabelText(plane->Describe);
  }
}

}  // namespace drossmere
