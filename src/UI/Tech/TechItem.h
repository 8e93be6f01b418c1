#pragma once

#include "host/Component.h"
#include "host/stores/BuildStore.h"
#include "host/tables/Techs.h"

namespace drossmere {

/// A tech in the list: its level and the cost of the next.
class TechItem final : public Component {
 public:
  /// A tech whose level has no row is hidden.
  void Initialize(int tableId, BuildingRef buildInfo);

 private:
  void OnClickSelf();

  int m_TableId = 0;
  int m_Level = 0;
  const TechLevelRow* m_Data = nullptr;
  BuildingRef m_BuildInfo;
};

}  // namespace drossmere
