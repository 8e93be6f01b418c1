/*
 * Declares the building window, whose Init may be called again to show another building; the
 * private helpers add rows to one shared grid.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/Component.h"
#include "host/stores/BuildStore.h"

namespace drossmere {

/// Describes a building as it is now, with the figures that matter for its kind.
class BuildInfo final : public Component {
 public:
  void Init(const BuildingRef& building);

 private:
  void OnStart() override;

  void ShowFigures(const BuildingRow& kind, const BuildingLevelRow& level);
  void InitFactory(const BuildingLevelRow& level);
  void InitAssets(const BuildingLevelRow& level);
  void InitWall(const BuildingRow& kind, const BuildingLevelRow& level);

  void AddLine(const std::string& text);
  Object AddBar(std::string_view captionKey, const std::string& value, std::int64_t part,
                std::int64_t whole);
  void AddMoneyBar(std::string_view captionKey, int amount, int cap);
  void AddCoinBar();
  void AddPopulationBar(std::string_view captionKey);
  void AddTimeBonusBar(std::string_view captionKey, const BuildingLevelRow& level);
  void AddGatheringBar();

  BuildingRef m_BuildInfo;
  // Kept so that the next Init can destroy it before adding another.
  Object m_Model;
  // Shows the level and is also the template for the text rows that AddLine adds.
  Label m_Level;
  Grid m_Grid;
};

}  // namespace drossmere
