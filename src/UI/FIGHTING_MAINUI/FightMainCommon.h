#pragma once

#include <memory>
#include <vector>

#include "Enum/CAMP_ENUM.h"
#include "host/Component.h"
#include "host/FightingManager.h"
#include "host/PromptManager.h"

namespace drossmere {

class AirSupportSkill;
class Head;

/// What the battle screen does in every kind of battle. A `FightMode` beside it does the rest.
class FightMainCommon final : public Component {
 public:
  /// Fills the screen for the battle that the host has set up, and attaches its mode.
  void InitializeFighting();
  void StartFighting();
  /// A cool-down has changed.
  void UpdateAirSupport();
  void OnChangeHp(CAMP_ENUM camp, int hp);
  /// The numbers of units left to deploy have changed.
  void UpdateNumber();
  /// Takes automatic air support out of a teaching battle.
  void TeachCloseAutoAir();
  void OverFighting(bool win);

  void OnClickClear();

 private:
  /// A corps' cell on the page shown.
  struct CorpsCell {
    int tableId;
    Label number;
  };

  void OnStart() override;
  void BindLineup();
  void BindBattleControls();

  void ListUnits();
  void SetPage(int page);
  void FillHeroCell(Object cell, const DeployUnitInfo& hero);
  void FillCorpsCell(Object cell, const DeployUnitInfo& corps);
  void AddAirSupportCells();
  void SetTimeScale();

  void OnClickNextPage();
  void OnToggleLineup(bool shown);
  void OnClickQuit();
  void OnClickStart();
  void StartPve();
  void OnConfirmPve(PromptButton button);
  void OnClickImmediate();
  void OnClickSkip();
  void OnClickSpeed();
  bool MaySwitchAutoAir(bool on) const;

  Grid m_DeployGrid;
  Label m_Time;
  Object m_TimeIcon;
  Object m_Immediate;
  Label m_Speed;
  Checkbox m_AutoAir;
  Checkbox m_LineupToggle;
  std::shared_ptr<Head> m_Left;
  std::shared_ptr<Head> m_Right;

  std::vector<DeployUnitInfo> m_Corps;  ///< All that may be deployed, by table id.
  int m_Page = 0;
  int m_MaxPage = 0;
  std::vector<CorpsCell> m_CorpsObject;
  std::vector<std::shared_ptr<AirSupportSkill>> m_AirSupports;
  bool m_IsStart = false;    ///< The start button has been clicked, even if to no effect.
  bool m_CheckPass = false;  ///< The lineup toggle has sent its first notification.
};

}  // namespace drossmere
