/*
 * Runs the battle screen from deployment to result. OnStart finds the widgets and binds the
 * buttons; it must come before InitializeFighting, which reads the battle from FightingManager,
 * fills the sides, deploy pages and plane cells, and attaches the mode. A click on start checks
 * and then sends a request or starts the battle in the manager, while StartFighting separately
 * switches this screen to the running battle. Later calls refresh what has changed, and
 * OverFighting opens the result. The battle's state stays in the manager; this class holds
 * widgets, page state and a list of deployable units.
 */
#include "UI/FIGHTING_MAINUI/FightMainCommon.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Corps/CorpsLooks.h"
#include "UI/FIGHTING_MAINUI/AirSupportSkill.h"
#include "UI/FIGHTING_MAINUI/BattleSpeed.h"
#include "UI/FIGHTING_MAINUI/FightMode.h"
#include "UI/FIGHTING_MAINUI/FightPaths.h"
#include "UI/FIGHTING_MAINUI/FightResult.h"
#include "UI/FIGHTING_MAINUI/FormationSave.h"
#include "UI/FIGHTING_MAINUI/Head.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/StateStorage.h"
#include "host/Tween.h"
#include "host/World.h"
#include "host/logger.h"
#include "host/stores/DataPassiveBuff.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

using DataPassiveBuff::IsHavePassiveBuffByType;

constexpr PromptType kSpeedNeedsLevel{10012};
constexpr PromptType kAutoAirNeedsPrivilege{100015};
constexpr PromptType kCorpsStillTraining{110017};

constexpr int PageMaxNumber = 7;
constexpr int kSweepRounds = 10;
/// Below this player level a stage's start warns of troops that would be left behind.
constexpr int kNoWarningLevel = 10;

constexpr double kBlinkFromSecondsLeft = 10;
constexpr double kBlinkSeconds = 0.5;

constexpr std::string_view kLineupStateKey = "FightingState";
// The two positions differ only in x, so the panel slides sideways by 162.
constexpr Vector3 kLineupShown{-7, -76};
constexpr Vector3 kLineupHidden{155, -76};
constexpr double kLineupSlideSeconds = 0.2;

FightingManager& Battle() { return FightingManager::Instance(); }

}  // namespace

// Opening

void FightMainCommon::OnStart() {
  m_Corps.clear();
  m_Page = 0;
  m_MaxPage = 0;
  m_CorpsObject.clear();
  m_AirSupports.clear();
  m_IsStart = false;
  // Must be false before BindLineup attaches the toggle's handler, because the first notification
  // is the one that restores the saved state.
  m_CheckPass = false;

  m_TimeIcon = Find("Top/Corvel/Sprite");
  m_Time = Find<Label>("Top/Corvel/Label");
  Util::SetCountDown(m_Time, Battle().Timer);
  m_Left = LuaManager::AddComponent<Head>(Find("TopLeft/Corvel/Left"));
  m_Right = LuaManager::AddComponent<Head>(Find("TopRight/Corvel/Right"));

  m_DeployGrid = Find<Grid>("Bottom/Corvel/bef/Grid");
  // The grid orders its cells by name, which makes the names given in FillHeroCell and
  // FillCorpsCell part of the layout.
  m_DeployGrid.SetSorted(true);
  BindClick("Bottom/Corvel/bef/nextpage", &FightMainCommon::OnClickNextPage);
  m_Immediate = Find("TopLeft/Corvel/Immediate");
  // Stays hidden until InitializeFighting finds creatures already on the left side.
  m_Immediate.SetActive(false);
  BindClick(m_Immediate, &FightMainCommon::OnClickImmediate);

  BindLineup();
  BindBattleControls();
}

void FightMainCommon::BindLineup() {
  const Object panel = Find(FightPaths::kLineupPanel);
  const auto bindPresets = [panel](std::string_view button, FormationSave::Type type) {
    LuaUIEventListener::onClick(panel.FindChild(button),
                                [type] { Open<FormationSave>().SetType(type); });
  };
  bindPresets("save", FormationSave::Type::Save);
  bindPresets("load", FormationSave::Type::Load);
  BindClick(panel.FindChild("clear"), &FightMainCommon::OnClickClear);
  m_LineupToggle = panel.FindChild<Checkbox>("huishoubuttom");
  m_LineupToggle.OnChange(Callback(&FightMainCommon::OnToggleLineup));

  BindClick(FightPaths::kQuit, &FightMainCommon::OnClickQuit);
  BindClick(FightPaths::kStart, &FightMainCommon::OnClickStart);
}

void FightMainCommon::BindBattleControls() {
  const Object skip = Find("Bottom/Corvel/after/tiaoguo");
  skip.SetActive(IsHavePassiveBuffByType(PASSIVEBUFF_TYPE::FIGHT_SKIP_ON_OFF));
  BindClick(skip, &FightMainCommon::OnClickSkip);

  m_Speed = Find<Label>("Bottom/Corvel/after/jiasu/Label");
  BindClick("Bottom/Corvel/after/jiasu", &FightMainCommon::OnClickSpeed);

  m_AutoAir = Find<Checkbox>(FightPaths::kAutoAirSupport);
  m_AutoAir.SetActive(PlayerInfo::Instance().Level >= Common::AUTO_PLANE_OPEN_LEVEL);
  m_AutoAir.OnChange([](bool on) { Battle().SetAutoFireAirSupport(on); });
  m_AutoAir.SetLuaConditions(Callback(&FightMainCommon::MaySwitchAutoAir));
}

// A battle screen whose layout did not load has no sides to fill.
void FightMainCommon::InitializeFighting() {
  if (!Root()) return;
  const FightingManager& battle = Battle();
  // The portraits are created in OnStart and are used here without a null check.
  m_Left->SetCastle(battle.LeftCorps.Castle, CAMP_ENUM::LEFT);
  m_Right->SetCastle(battle.RightCorps.Castle, CAMP_ENUM::RIGHT);
  ListUnits();
  m_AutoAir.SetChecked(battle.AutoFireAirSupport);
  AddAirSupportCells();
  // Needs the page count from ListUnits. With nothing to deploy that count is 0, and the call
  // returns without touching the grid.
  SetPage(0);
  m_TimeIcon.SetActive(battle.FightingType == FIGHTING_TYPE::PVP);
  m_Immediate.SetActive(!battle.LeftCorps.Creatures.empty());
  // After the rest, so that what the mode hides stays hidden.
  LuaManager::AddComponent(FightModeOf(battle.FightingType), Root());
  SetTimeScale();
}

void FightMainCommon::AddAirSupportCells() {
  const auto grid = Find<Grid>("Bottom/Corvel/after/Grid");
  const Object cellTemplate = Find("Bottom/Corvel/after/feiji");
  // Must be emptied before the fill, since each cell takes its number from the vector's size: the
  // first plane gets 0 + 1, padded to 0000001.
  m_AirSupports.clear();
  FillGrid(grid, cellTemplate, Battle().AirSupport,
           [this](Object cell, const BattleAirSupportRef& plane) {
             const std::string number = ZeroPadded(std::ssize(m_AirSupports) + 1, 7);
             cell.SetName(Join("AirSupport(", number, ")(", plane->Data.Name, ")"));
             AirSupportDrag::Initialize(cell, plane);
             m_AirSupports.push_back(LuaManager::AddComponent<AirSupportSkill>(cell));
             m_AirSupports.back()->Initialize(plane);
           });
}

// The deploy list

void FightMainCommon::ListUnits() {
  const FightingManager& battle = Battle();
  m_Corps = battle.CorpsInfo;
  m_Corps.insert(m_Corps.end(), battle.HeroInfo.begin(), battle.HeroInfo.end());
  if (battle.InviteHero) m_Corps.push_back(*battle.InviteHero);
  // Being stable, the sort keeps units with equal ids in the order they were added: corps, heroes,
  // then the invited hero.
  std::ranges::stable_sort(m_Corps, {}, &DeployUnitInfo::TableId);

  m_MaxPage = static_cast<int>(ScaleUp(std::ssize(m_Corps), 1, PageMaxNumber));
  Find("Bottom/Corvel/bef/nextpage").SetActive(m_MaxPage > 1);
}

/// Table ids decide what is on a page; within it, the cells' names put the heroes first.
void FightMainCommon::SetPage(int page) {
  // This check also keeps the iterator arithmetic below within m_Corps.
  if (page < 0 || page >= m_MaxPage) return;
  m_Page = page;
  // The stored labels belong to the cells of the page being replaced; FillCorpsCell collects the
  // new ones.
  m_CorpsObject.clear();

  const auto first = m_Corps.begin() + std::ptrdiff_t{page} * PageMaxNumber;
  // Stops at the end on a short last page: with 10 units, page 1 starts at index 7 and holds 3.
  const auto last = std::ranges::next(first, PageMaxNumber, m_Corps.end());
  FillGrid(
      m_DeployGrid,
      [this](const DeployUnitInfo& unit) {
        return Find(unit.IsHero ? "Bottom/Corvel/bef/Hero" : "Bottom/Corvel/bef/soider");
      },
      std::span(first, last),
      [this](Object cell, const DeployUnitInfo& unit) {
        if (unit.IsHero) {
          FillHeroCell(cell, unit);
        } else {
          FillCorpsCell(cell, unit);
        }
      });
  // Runs after the fill because only then are the new page's labels known. Counts that changed
  // while another page was showing are picked up here.
  UpdateNumber();
}

void FightMainCommon::FillHeroCell(Object cell, const DeployUnitInfo& hero) {
  cell.SetName(hero.IsInvite ? "0" : "1");
  cell.FindChild<Sprite>("Image").SetSpriteName(hero.Head);
  if (hero.IsInvite) {
    CreatureDrag::InitializeInviteUI(cell, hero.TableId);
    cell.FindChild("Friend").SetActive(true);
  } else {
    CreatureDrag::InitializeHeroUI(cell, hero.TableId);
  }
}

void FightMainCommon::FillCorpsCell(Object cell, const DeployUnitInfo& corps) {
  // The padding makes text order agree with number order; without it, id 1000 would sort before id
  // 200. The leading "2" puts corps after the heroes' "0" and "1".
  cell.SetName(Join("2", ZeroPadded(corps.TableId, 10)));
  cell.FindChild<Sprite>("Image").SetSpriteName(corps.Head);
  cell.FindChild("Background").SetColor(CorpsCardColor(corps.TableId));
  CreatureDrag::InitializeSoliderUI(cell, corps.TableId);
  m_CorpsObject.push_back({corps.TableId, cell.FindChild<Label>("Number")});
}

void FightMainCommon::UpdateNumber() {
  // Covers the corps on the current page only; hero cells have no entry here.
  for (const auto& [tableId, number] : m_CorpsObject) {
    number.SetLabelText(Battle().GetCorpsNumber(tableId));
  }
}

// With three pages the clicks go 0, 1, 2 and back to 0.
void FightMainCommon::OnClickNextPage() { SetPage(m_Page + 1 < m_MaxPage ? m_Page + 1 : 0); }

// Before the start

void FightMainCommon::OnClickClear() {
  Battle().LeftCorps.RemoveAllCreature();
  UpdateNumber();
}

void FightMainCommon::OnClickImmediate() {
  m_Immediate.SetActive(false);
  Battle().CorpsImmediateFallLand();
}

void FightMainCommon::OnToggleLineup(bool shown) {
  // The first notification only tells of the layout's state. A restore that changes it comes back
  // here as a second one.
  if (!std::exchange(m_CheckPass, true)) {
    if (StateStorage::HasPublicData(kLineupStateKey)) {
      // Any stored text other than exactly "False" ticks the toggle. m_CheckPass is already true
      // by now, so a notification sent from inside SetChecked goes on to the slide below instead
      // of restoring again.
      m_LineupToggle.SetChecked(StateStorage::LoadPublicString(kLineupStateKey) != "False");
    }
    // The first notification neither slides the panel nor saves, so the layout's default does not
    // overwrite a stored choice.
    return;
  }
  Util::TweenPositionBegin(Find(FightPaths::kLineupPanel), kLineupSlideSeconds,
                           shown ? kLineupShown : kLineupHidden);
  StateStorage::SavePublicData(kLineupStateKey, shown);
}

void FightMainCommon::OnClickQuit() {
  const bool isRaid = Battle().FightingType == FIGHTING_TYPE::PVP;
  // A raid is called off before its scene is left, and the player returns to the PvP scene rather
  // than the city.
  if (isRaid) GGameClientMessages::StopAttackPvp();
  World::LoadLevelAsync_lua(isRaid ? World::Scene::PVP : World::Scene::CITY);
}

/// A second click before the answer asks again.
void FightMainCommon::OnClickStart() {
  // Set ahead of the check below, so even a refused start lets MaySwitchAutoAir go past its first
  // refusal.
  m_IsStart = true;
  FightingManager& battle = Battle();
  if (!battle.CanStartFighting()) return;

  using enum FIGHTING_TYPE;
  // No branch calls this screen's own StartFighting: a click only asks for the battle or starts it
  // in the manager.
  switch (battle.FightingType) {
    case PVE:
      return StartPve();
    case PVP:
      return GGameClientMessages::AskStartAttackPvp();
    case FAST_FIGHTING:
      return GGameClientMessages::FastFighting(battle.InstanceID, kSweepRounds);
    case FIRST_FIGHTING:
      return battle.StartFirstFighting();
    case TEACH:
      return battle.StartTeachFighting();
    case PATH_OF_HERO:
      return GGameClientMessages::AskStartAttackHeroPath();
    case WANTED:
      return GGameClientMessages::OnBeginWanted();
    case LEGION_WAR:
      return GGameClientMessages::OnLegionStartAttack();
    case FORMATION:
    case FORMATION_LEGION_WAR:
    case VIDEO:
      return;  // These modes have start buttons of their own.
  }
}

void FightMainCommon::StartPve() {
  // From level 10 the request goes out at once. Below it at most one prompt appears, with training
  // troops taking precedence; confirming that one sends the attack without checking for undeployed
  // troops.
  if (PlayerInfo::Instance().Level < kNoWarningLevel) {
    const PromptAnswer answer = Callback(&FightMainCommon::OnConfirmPve);
    if (const std::string training = Util::CheckMarkCorps(); !training.empty()) {
      return ShowPrompt(kCorpsStillTraining, answer, training);
    }
    if (const std::string undeployed = Util::CheckFightingCorps(); !undeployed.empty()) {
      return ShowPrompt(PromptType::CHECK_FIGHTING_CORPS, answer, undeployed);
    }
  }
  GGameClientMessages::AskStartAttackPve();
}

void FightMainCommon::OnConfirmPve(PromptButton button) {
  // Any other button sends nothing and leaves the deployment as it was.
  if (button == PromptButton::Confirm) GGameClientMessages::AskStartAttackPve();
}

// In battle

void FightMainCommon::StartFighting() {
  m_TimeIcon.SetActive(true);
  // Resets both the speed and its label, so a battle begins at x1.
  SetBattleSpeed(m_Speed, kNormalSpeed);
  UpdateAirSupport();
  SetTimeScale();
}

/// Arms the countdown's blink for its last seconds.
void FightMainCommon::SetTimeScale() {
  // InitializeFighting and StartFighting both come here, so the blink is timed anew from whatever
  // the timer holds at that moment.
  const TimeCallBack& timer = Battle().Timer;
  if (timer.IsOver()) return;
  m_Time.SetColor(kWhite);  // An earlier blink may have left it anywhere on the way to red.
  // The delay is the time left minus 10 s: with 35 s left the blink waits 25 s, while with 6 s
  // left the difference of -4 is raised to 0 and it starts at once.
  Util::UtilTweenColor(m_Time, kBlinkSeconds, kRed)
      .SetTweenMethod(TweenMethod::EaseOut)
      .SetTweenStyle(TweenStyle::PingPong)
      .SetDelay(std::max(timer.SurplusTime() - kBlinkFromSecondsLeft, 0.0));
}

void FightMainCommon::UpdateAirSupport() {
  for (const auto& cell : m_AirSupports) cell->UpdateShow();
}

void FightMainCommon::OnChangeHp(CAMP_ENUM camp, int hp) {
  // Before OnStart has made the portraits the pointer is null, and the change is dropped.
  if (const auto& portrait = camp == CAMP_ENUM::LEFT ? m_Left : m_Right) portrait->SetHp(hp);
}

void FightMainCommon::TeachCloseAutoAir() { m_AutoAir.SetActive(false); }

void FightMainCommon::OnClickSkip() {
  // The button's visibility was settled once in OnStart; the privilege is asked for again at the
  // click.
  if (!IsHavePassiveBuffByType(PASSIVEBUFF_TYPE::FIGHT_SKIP_ON_OFF)) {
    return logger::info("skipping a battle takes a privilege");
  }
  Battle().FastOverFighting();
}

void FightMainCommon::OnClickSpeed() {
  // The privilege raises the limit to 4 and bypasses the level requirement; without it, a high
  // enough level alternates between 1 and 2.
  if (IsHavePassiveBuffByType(PASSIVEBUFF_TYPE::FIGHT_ADDSPEED_ON_OFF)) {
    return StepBattleSpeed(m_Speed, kTopSpeed);
  }
  if (PlayerInfo::Instance().Level < Common::OPENLEVEL_X2) {
    logger::info("the player's level is too low for double speed");
    return ShowPrompt(kSpeedNeedsLevel, Common::OPENLEVEL_X2);
  }
  StepBattleSpeed(m_Speed, kDoubleSpeed);
}

bool FightMainCommon::MaySwitchAutoAir(bool on) const {
  // The order matters: switching off is allowed at any time, switching on before the start click
  // is refused silently, and the prompt about the privilege appears only after that click.
  if (!on) return true;
  if (!m_IsStart) return false;
  if (IsHavePassiveBuffByType(PASSIVEBUFF_TYPE::AUTO_PLANE)) return true;
  ShowPrompt(kAutoAirNeedsPrivilege);
  return false;
}

// An end that arrives once the battle screen has gone would put a result over another scene.
void FightMainCommon::OverFighting(bool win) {
  if (!Root()) return;
  // The loser's portrait drops to 0 whatever it last showed: a win empties the right side, a
  // defeat the left.
  OnChangeHp(win ? CAMP_ENUM::RIGHT : CAMP_ENUM::LEFT, 0);
  Open<FightResult>().SetValue(win);
}

}  // namespace drossmere
