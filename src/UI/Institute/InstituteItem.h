#pragma once

#include "host/Component.h"
#include "host/stores/BuildStore.h"
#include "host/tables/Units.h"

namespace drossmere {

/// A corps type in the institute's list: its stats and the cost of its next step.
class InstituteItem final : public Component {
 public:
  /// A type whose level has no row is hidden.
  void Initialize(int tableId, BuildingRef buildInfo);

 private:
  void ShowStats(const CorpsRow& corps);
  void ShowCosts(const CorpsRow& corps);
  void OnClickSelf();

  int m_TableId = 0;
  int m_Level = 0;
  const CorpsRow* m_Data = nullptr;
  BuildingRef m_BuildInfo;
};

}  // namespace drossmere
