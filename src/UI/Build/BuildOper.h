/*
 * Declares the bar that offers a building's actions, with one handler per button type and a second
 * step for the two that ask first.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Enum/BUTTON_TYPE.h"
#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/BuildStore.h"

namespace drossmere {

/// The action bar of the selected building. The host opens, refills and closes it.
class BuildOper final : public Component {
 public:
  void Initialize(const BuildingRef& building);

 private:
  struct ActionButton {
    std::string_view sprite;
    std::string caption;
    // Initialize binds this to the row's click, so a handler takes no arguments and finds its
    // building in m_buildInfo.
    void (BuildOper::*handler)();
  };

  void OnStart() override;
  void Init();

  void OnClickInfo();
  void OnCickUpgrade();
  void OnCickTrain();
  void OnCickStudy();
  void OnCickScience();
  void OnCickAirSupport();
  void OnCickMedal();
  void OnCickLuckyDraw();
  void OnCickHero();
  void OnCickLegion();
  void OnCickFormation();
  void OnCickSeekHelp();
  void OnClickSpeedUp();
  void OnSpeedUpBox(PromptButton button, int buildId);
  void OnClickOperateSpeedUp();
  void OnOperateSpeedUpBox(PromptButton button, int buildId);

  // Filled once by Init and only read afterwards.
  std::map<BUTTON_TYPE, ActionButton> m_ButtonArray;
  Object m_Button;
  Grid m_Grid;
  BuildingRef m_buildInfo;
};

}  // namespace drossmere
