/*
 * Declares the upgrade window: Initialize fills it for one building, and a click sends the
 * upgrade, shows a prompt or registers a callback to continue.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/Component.h"
#include "host/stores/BuildStore.h"

namespace drossmere {

/// Shows what a building's next level needs and brings, and starts the upgrade.
class BuildUpgrade final : public Component {
 public:
  void Initialize(int buildId);

 private:
  /// The rows that the window compares.
  struct Levels {
    // These are references, not copies; next and top may be the same row as now, at the cap or
    // when a row is missing.
    const BuildingLevelRow& now;
    const BuildingLevelRow& next;
    const BuildingLevelRow& top;
    int openMaxLevel;
  };

  /// One figure of those rows.
  struct Figure {
    std::int64_t now;
    std::int64_t next;
    // The whole that the bars are measured against, so their fill is relative to the highest open
    // level.
    std::int64_t top;
  };

  void OnStart() override;
  void ShowRequirement(const BuildingLevelRow* requirement);
  void UpdateButtonLabel(const BuildingLevelRow& now);

  void InitBar(BUILDTYPE type, const Levels& levels);
  Object AddBar(std::string_view captionKey, const std::string& value);
  void AddFigureBar(std::string_view captionKey, const std::string& value, Figure figure);
  void AddGainBar(std::string_view captionKey, Figure figure);
  void AddMoneyBar(std::string_view captionKey, Figure figure);
  void AddTimerBar(std::string_view captionKey, const BuildingLevelRow& now, Figure timer);
  void ShowNewDefenders(const BuildingLevelRow& next);

  void OnClickUpgrade();
  void OnCallBack();
  void ResetCallBack_impl();
  void SendUpgrade();

  BuildingRef m_BuildInfo;
  // Set by ShowRequirement and read by OnClickUpgrade, so the checkbox itself holds the blocked
  // state.
  Checkbox m_Blocked;
  Grid m_BarGrid;
};

}  // namespace drossmere
