#pragma once

#include <map>

#include "host/Component.h"

namespace drossmere {

/// The legion war's map: the phase and its countdown, the war funds and honour tokens, and both
/// camps' buildings, which lead to their windows. Officers declare war from it.
class LegionWar final : public Component {
 public:
  /// Redraws the phase panel and the declare button, then the camps.
  void UpdateInfo();
  /// Redraws the camp controls and both camps' buildings.
  void UpdateBuildInfo();
  /// Makes every building's model anew.
  void UpdateBuildModel();
  /// Rewrites the action points.
  void UpdatePoints();
  /// Whether the own camp is shown.
  bool GetInSelf() const { return m_InSelf; }
  /// The object that holds an own building's model; empty for an id without one.
  Object GetBuildModel(int tableId) const;

 private:
  /// What the map shows of one building of a camp.
  struct Slot {
    Object place;  ///< The building's spot in its camp.
    Label level;
    Object holder;  ///< Takes the taps, and holds the model.
    Object model;
    Sprite flag;
    Slider progress;
    Label time;
    double scale = 1;
    bool locked = false;  ///< An enemy building that may not be attacked yet.
  };
  enum class Pan { ToEnemy = 0, ToOwn = 1 };

  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

  void BindSlots(bool self);
  void CreatePoints();
  /// Puts one camp in view at once, ending any pan.
  void PlaceCamp(bool self);
  void ShowOwnCamp();
  /// Shows the camp in view, or both while the map pans from one to the other.
  void ShowCampsInView(bool both = false);
  void DrawOwnBuildings();
  void DrawEnemyBuildings();
  void DrawFightingBar();

  void OnClickSee();
  void OnClickBack();
  void StartPan(Pan direction);
  void OnPanEnd();
  void OnClickBuild(bool self, int tableId);
  void OnClickDeclare();
  void OnClickFundsTip();
  void OnClickHonourTip();

  std::map<int, Slot> m_SelfSlots;
  std::map<int, Slot> m_TargetSlots;
  bool m_InSelf = true;
  Pan m_Direction = Pan::ToEnemy;
  Object m_Move;
  Object m_Blocker;
  Object m_PointsBox;
  Label m_Points;
};

}  // namespace drossmere
