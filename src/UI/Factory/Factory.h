#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Config/BuildingArrows.h"
#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/BuildStore.h"

namespace drossmere {

class CopyItem;

/// Trains troops in one of the player's factories. The queue itself is the building's.
class Factory final : public Component {
 public:
  void Instantiate(const BuildingRef& building);

  /// The host calls these when the queue, the units owned or the production have changed.
  void UpdateInfo();
  void UpdateHaveCount(int corpsId);
  void UpdateCountDown();

 private:
  void OnStart() override;

  void ShowTopBar();
  void ShowCards(const BuildingLevelRow& level);
  void ShowModels(const BuildingLevelRow& level);
  void AddSoldier(int corpsId, Vector3 position, Vector3 scale);

  void OnClickModel(int corpsId);
  void OnClickSpeedUp();
  void OnSpeedUpBox(PromptButton button, const BuildingRef& building);
  void OnClickSwitch(bool forward);
  void OnTitleFaded(const BuildingRef& next);

  BuildingRef m_BuildInfo;
  std::vector<std::shared_ptr<CopyItem>> m_CopyItemList;
  std::map<int, Label> m_ModelList;  ///< The count of units owned above each type's model.
  BuildingArrows m_Arrows;
  Grid m_Grid;
  Object m_Soldiers;
  Slider m_Marker;
  Label m_Title;
};

}  // namespace drossmere
