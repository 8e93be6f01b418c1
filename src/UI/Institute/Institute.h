#pragma once

#include "Config/BuildingArrows.h"
#include "host/Component.h"
#include "host/stores/BuildStore.h"

namespace drossmere {

/// Lists the corps types that an institute can raise.
class Institute final : public Component {
 public:
  void Instantiate(const BuildingRef& buildInfo);

 private:
  void OnStart() override;
  void OnClickSwitch(bool forward);
  void OnMoveEnd(const BuildingRef& next);
  void OnFadeEnd();

  BuildingRef m_BuildInfo;
  Object m_Panel;
  BuildingArrows m_Arrows;
};

}  // namespace drossmere
