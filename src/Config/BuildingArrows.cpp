/*
 * Binds both arrows to one step callback and shows them together once the player has more than one
 * building of the type.
 */
#include "Config/BuildingArrows.h"

#include "host/LuaUIEventListener.h"
#include "host/stores/BuildStore.h"

namespace drossmere {

BuildingArrows::BuildingArrows(Object screen, BUILDTYPE type,
                               const std::function<void(bool)>& onStep)
    : m_Left(screen.FindOptional("Panel/SwitchBuild/Left")),
      m_Right(screen.FindOptional("Panel/SwitchBuild/Right")),
      m_Type(type) {
  // The callback is captured by copy, since the reference passed in may not outlive the
  // constructor.
  LuaUIEventListener::onClick(m_Left, [onStep] { onStep(false); });
  LuaUIEventListener::onClick(m_Right, [onStep] { onStep(true); });
}

void BuildingArrows::Refresh() {
  // Once true, the flag skips further counting.
  m_CheckCount = m_CheckCount || BuildStore::GetBuildNumByBuildType(m_Type) > 1;
  m_Left.SetActive(m_CheckCount);
  m_Right.SetActive(m_CheckCount);
}

}  // namespace drossmere
