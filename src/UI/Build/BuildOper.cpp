/*
 * Builds the row of action buttons for a building and carries out the clicked action. ButtonsFor
 * chooses the button types from the building's state, its kind and the player's level; Initialize
 * looks each type up in m_ButtonArray for its sprite, caption and handler. The handlers open a
 * screen, send a message or load a level, and the speed-ups ask for confirmation first. OnStart
 * must have found the grid and filled the table before Initialize runs.
 */
#include "UI/Build/BuildOper.h"

#include <vector>

#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Airbase/AirBase.h"
#include "UI/Build/BuildInfo.h"
#include "UI/Build/BuildUpgrade.h"
#include "UI/Factory/Factory.h"
#include "UI/Institute/Institute.h"
#include "UI/Medal/MedalUI.h"
#include "UI/Tech/Tech.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/World.h"
#include "host/stores/DataLegion.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

std::vector<BUTTON_TYPE> ButtonsFor(const BuildingInfo& building) {
  using enum BUTTON_TYPE;
  // Asking for help needs both the building's own flag and membership of a legion.
  const bool mayAskForHelp = building.IsSeekHelp && DataLegion::Instance().InLegion();
  // Tested ahead of the kind: an upgrading building offers a single button, so neither its screens
  // nor another upgrade can be started from the bar.
  if (building.IsUpgrading) return {mayAskForHelp ? SEEKHELP : SPEEDUP};

  const BuildingRow* kind = building.DataBuilding();
  if (!kind) return {};
  const bool researches = kind->Type == BUILDTYPE::Tech || kind->Type == BUILDTYPE::Institute;
  // While work is running in either kind, a possible help request replaces the usual buttons;
  // otherwise the switch below decides.
  if (researches && building.IsOperate && mayAskForHelp) return {SEEKHELP};

  const int level = PlayerInfo::Instance().Level;
  switch (kind->Type) {
    case BUILDTYPE::MainCity:
    case BUILDTYPE::Assets:
    case BUILDTYPE::Depot:
      return {INFO, UPGRADE};
    case BUILDTYPE::Factory:
      return {INFO, UPGRADE, TRAIN};
    case BUILDTYPE::Institute:
      return {UPGRADE, building.IsOperate ? OPERATE_SPEEDUP : STUDY};
    case BUILDTYPE::Tech:
      return {TECH, UPGRADE};
    case BUILDTYPE::AirSupport:
      return {AIRSUPPORT};
    case BUILDTYPE::Wall:
      // The level is a minimum: a player exactly at DEPLOYMENT_LEVEL already gets the formation
      // button.
      if (level < Common::DEPLOYMENT_LEVEL) return {INFO, UPGRADE};
      return {INFO, UPGRADE, DEFFORMATION};
    case BUILDTYPE::MEDAL:
      if (level < Common::LUCKY_LOTTERY_LEVEL) return {MEDAL};
      return {MEDAL, LUCKYDRAW};
    case BUILDTYPE::LEGION:
      return {LEGION};
    case BUILDTYPE::FLAG:
      return {UPGRADE, INFO};
    case BUILDTYPE::HeroHome:
      return {HERO};
    default:
      return {};
  }
}

}  // namespace

void BuildOper::OnStart() {
  // The table does not depend on the building, so it is filled once and kept.
  if (m_ButtonArray.empty()) Init();
  m_Button = Find("Panel/Button");
  m_Grid = Find<Grid>("Panel/Grid");
}

void BuildOper::Init() {
  using enum BUTTON_TYPE;
  const auto text = Util::GetStringManager;
  m_ButtonArray = {
      {INFO, {"InformationIcon", text("BuildOper_Initialize_4"), &BuildOper::OnClickInfo}},
      {UPGRADE, {"LvUpIcon", text("BuildOper_Initialize_3"), &BuildOper::OnCickUpgrade}},
      {SPEEDUP, {"MainUISpeedUpIcon", text("BuildOper_Initialize_1"), &BuildOper::OnClickSpeedUp}},
      {TRAIN, {"TrainingIcon", text("BuildOper_Initialize_5"), &BuildOper::OnCickTrain}},
      {STUDY, {"ResearchIcon", text("BuildOper_Initialize_6"), &BuildOper::OnCickStudy}},
      {DEFFORMATION, {"LineupIcon", text("BuildOper_Initialize_8"), &BuildOper::OnCickFormation}},
      {AIRSUPPORT, {"LineupIcon", text("BuildOper_Initialize_7"), &BuildOper::OnCickAirSupport}},
      {MEDAL, {"LineupIcon", text("BuildOper_Initialize_13"), &BuildOper::OnCickMedal}},
      {LUCKYDRAW, {"LineupIcon", text("BuildOper_Initialize_12"), &BuildOper::OnCickLuckyDraw}},
      {TECH, {"LineupIcon", text("BuildOper_Initialize_9"), &BuildOper::OnCickScience}},
      {LEGION, {"LineupIcon", text("BuildOper_Initialize_10"), &BuildOper::OnCickLegion}},
      {SEEKHELP, {"LineupIcon", text("BuildOper_Initialize_2"), &BuildOper::OnCickSeekHelp}},
      {HERO, {"LineupIcon", text("BuildOper_Initialize_11"), &BuildOper::OnCickHero}},
      {OPERATE_SPEEDUP,
       {"MainUISpeedUpIcon", text("BuildOper_Initialize_1"), &BuildOper::OnClickOperateSpeedUp}},
  };
}

void BuildOper::Initialize(const BuildingRef& building) {
  if (!building || !Root()) return;
  m_buildInfo = building;
  FillGrid(m_Grid, m_Button, ButtonsFor(*building), [this](Object row, BUTTON_TYPE type) {
    // A type without an entry makes at throw, so every type that ButtonsFor can return needs one
    // in Init.
    const ActionButton& button = m_ButtonArray.at(type);
    row.SetName(Join("Button", static_cast<int>(type)));
    row.FindChild<Label>("BtnName").SetLabelText(button.caption);
    row.FindChild<Sprite>("Image").SetSpriteName(button.sprite);
    BindClick(row, button.handler);
  });
}

void BuildOper::OnClickInfo() { Open<BuildInfo>().Init(m_buildInfo); }

void BuildOper::OnCickUpgrade() { Open<BuildUpgrade>().Initialize(m_buildInfo->BuildId); }

void BuildOper::OnCickTrain() { Open<Factory>().Instantiate(m_buildInfo); }

void BuildOper::OnCickMedal() { Open<MedalUI>().Init(); }

void BuildOper::OnCickStudy() { Open<Institute>().Instantiate(m_buildInfo); }

void BuildOper::OnCickScience() { Open<Tech>().Instantiate(m_buildInfo); }

void BuildOper::OnCickAirSupport() { Open<AirBase>().UpdateInfo(); }

void BuildOper::OnCickLuckyDraw() { GameUI::openUI(UI_LUCKYDRAW); }

void BuildOper::OnCickHero() { GameUI::openUI(UI_HERO); }

void BuildOper::OnCickLegion() {
  // A member asks for the legion's people and a non-member for the list of legions, in both cases
  // before the screen opens.
  if (DataLegion::Instance().InLegion()) {
    GGameClientMessages::LegionPeoples();
    GameUI::openUI(UI_LEGIONUI);
  } else {
    GGameClientMessages::AskLegionList("");
    GameUI::openUI(UI_ADDLEGION);
  }
}

void BuildOper::OnCickFormation() {
  // The level is loaded only when a defence formation is at hand; an empty one is requested
  // instead.
  if (DataPveMap::Instance().formationDefense.empty()) {
    GGameClientMessages::AskDefFormation();
  } else {
    World::LoadLevelAsync_lua(World::DefenceFormation{});
  }
}

void BuildOper::OnCickSeekHelp() {
  // Clearing the flag before the refill makes ButtonsFor drop SEEKHELP, so an upgrading building
  // shows SPEEDUP without waiting for a reply.
  m_buildInfo->IsSeekHelp = false;
  Initialize(m_buildInfo);
  GGameClientMessages::OnSeekHelp(m_buildInfo->BuildId);
}

void BuildOper::OnClickSpeedUp() {
  // The callback carries the building's id, so the answer concerns the building asked about even
  // if the bar has been refilled for another meanwhile.
  ShowPrompt(kConfirmFinishNow, Callback(&BuildOper::OnSpeedUpBox, m_buildInfo->BuildId),
             m_buildInfo->GetUpgradeSpeedUpNeedItem());
}

void BuildOper::OnSpeedUpBox(PromptButton button, int buildId) {
  if (button == PromptButton::Confirm) GGameClientMessages::BuildSpeedUp(buildId);
}

void BuildOper::OnClickOperateSpeedUp() {
  // Same flow as the upgrade speed-up, but with the price of the running work and a different
  // message on confirmation.
  ShowPrompt(kConfirmFinishNow, Callback(&BuildOper::OnOperateSpeedUpBox, m_buildInfo->BuildId),
             m_buildInfo->GetOperateSpeedUpNeedItem());
}

void BuildOper::OnOperateSpeedUpBox(PromptButton button, int buildId) {
  if (button == PromptButton::Confirm) GGameClientMessages::FastFinished(buildId);
}

}  // namespace drossmere
