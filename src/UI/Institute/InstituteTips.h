#pragma once

#include "host/Component.h"
#include "host/stores/BuildStore.h"
#include "host/tables/Units.h"

namespace drossmere {

/// Compares a corps type's level with the next, and confirms the level-up.
class InstituteTips final : public Component {
 public:
  /// `level` includes the levels gained by advancing.
  void Initialize(int tableId, const CorpsRow& data, int level, const BuildingRef& buildInfo);

 private:
  void OnStart() override;
  void ShowStats(const CorpsRow& now, const CorpsRow& next);
  void OnClickOK();
  void OnCallBack();

  int m_TableId = 0;
  const CorpsRow* m_Data = nullptr;
  BuildingRef m_BuildInfo;
};

}  // namespace drossmere
