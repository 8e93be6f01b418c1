#pragma once

#include "host/Component.h"
#include "host/stores/BuildStore.h"
#include "host/tables/Techs.h"

namespace drossmere {

/// Confirms the research of a tech's next level.
class TechTips final : public Component {
 public:
  /// `data` is the row of the player's `level`. The level shown is read from the next row.
  void Initialize(int tableId, const TechLevelRow& data, int level, const BuildingRef& buildInfo);

 private:
  void OnStart() override;
  void OnClickOK();
  void OnCallBack();

  int m_TableId = 0;
  const TechLevelRow* m_Data = nullptr;
  BuildingRef m_BuildInfo;
};

}  // namespace drossmere
