/*
 * Draws the legion war map, with the own and the enemy camp side by side, and leads taps on it to
 * other windows. OnStart binds a slot for each building place of both camps and creates the
 * models. OnShow then places the map and calls UpdateInfo, which sets the panel for the war phase
 * and ends in UpdateBuildInfo. m_InSelf says which camp is in view and decides which controls
 * show. A pan flips it at the start and keeps m_Blocker up until OnPanEnd, and building taps are
 * ignored meanwhile.
 */
#include "UI/Legion/War/LegionWar.h"

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Screens.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/Legion/LegionPosts.h"
#include "UI/Legion/War/LegionWarBuild.h"
#include "UI/Legion/War/LegionWarBuildUpgrade.h"
#include "UI/Legion/War/WarBuildings.h"
#include "host/ChangeItemInfo.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/ResourceManager.h"
#include "host/Tween.h"
#include "host/logger.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/DataLegion.h"
#include "host/stores/LegionWarAttribute.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kDeclareInRest{800008};
constexpr PromptType kDeclareNeedsOfficer{800007};
constexpr PromptType kBuildingLocked{800005};

constexpr int kFundsTip = 11;
constexpr int kHonourTip = 12;

/// The enemy camp lies this far to the right of the own camp.
constexpr double kCampDistance = 1136;
constexpr double kPanSeconds = 0.5;

constexpr std::string_view kDestroyed = "juntuanzhan_siwang";
constexpr std::string_view kOpenToAttack = "juntuanzhan_gongjii";
constexpr std::string_view kForbidden = "juntuanzhan_jinzhigongji";
constexpr std::string_view kConstructionName = "Construction";

std::string_view CampPath(bool self) { return self ? "Move/Self" : "Move/Target"; }

LegionWarAttribute& War() { return LegionWarAttribute::Instance(); }

std::string LevelText(int level) { return Join("Lv.", level); }

/// A share of the two scores for the fighting bar; even while neither side has scored.
double OwnShare(std::int64_t own, std::int64_t enemy) {
  const std::int64_t sum = own + enemy;
  // Guards the division below. Scores of 300 and 100 give 300 / 400 = 0.75, and the casts keep
  // that from being cut to 0 by integer division.
  if (sum <= 0) return 0.5;
  return static_cast<double>(own) / static_cast<double>(sum);
}

}  // namespace

void LegionWar::OnStart() {
  const LegionWarAttribute& war = War();
  BindClick("TopRight/Close", &LegionWar::OnClickClose);
  BindOpen("BottomLeft/Info", UI_LEGIONWAR_INFO);
  BindOpen("BottomLeft/Shop", UI_LEGIONWARSHOP);
  BindOpen("BottomLeft/Report", UI_LEGIONWARREPORT);
  BindOpen("BottomLeft/Attr", UI_LEGIONWARATTR);
  BindClick("TopLeft/Funds/Icon", &LegionWar::OnClickFundsTip);
  BindClick("TopLeft/Honour/Icon", &LegionWar::OnClickHonourTip);
  BindClick("Declare", &LegionWar::OnClickDeclare);
  BindClick("See", &LegionWar::OnClickSee);
  BindClick("Fighting", &LegionWar::OnClickSee);
  BindClick("Back", &LegionWar::OnClickBack);
  m_Move = Find("Move");
  m_Blocker = Find("Blocker");

  Util::ValueAddLabel(war.BattleMoneyValue, Find<Label>("TopLeft/Funds/Value"), VALUE_TYPE::NORMAL);
  ChangeItemInfo::Add(ITEM_ID::LEGION_TOKEN, Find<Label>("TopLeft/Honour/Value"));

  Util::SetCountDown(Find("Fail/Time"), war.PlayerCD);
  for (const std::string_view panel : {"Ready", "Fight", "Rest"}) {
    Util::SetCountDown(Find(Join("State/", panel, "/Panel/Time")), war.WarTimeCallBack);
  }

  // Both camps have to be bound before UpdateBuildModel, which finds each building's holder
  // through the slots. Clearing first drops slots of an earlier start.
  m_SelfSlots.clear();
  m_TargetSlots.clear();
  BindSlots(true);
  BindSlots(false);
  CreatePoints();
  UpdateBuildModel();
}

// Makes a slot for each place in LEGION_WAR_BUILD, whether or not the camp has that building. The
// model stays empty until UpdateBuildModel puts one into the holder.
void LegionWar::BindSlots(bool self) {
  auto& slots = self ? m_SelfSlots : m_TargetSlots;
  const Object camp = Find(CampPath(self));
  for (const WarBuildPlace& place : LEGION_WAR_BUILD) {
    const int id = static_cast<int>(place.TableId);
    const Object building = camp.FindChild(place.Path);
    Slot slot{.place = building,
              .level = building.FindChild<Label>("Level"),
              .holder = building.FindChild("Model"),
              .model = {},
              .flag = building.FindChild<Sprite>("Flag"),
              .progress = building.FindChild<Slider>("Progress"),
              .time = building.FindChild<Label>("Time"),
              .scale = place.Scale};
    // The camp is bound with the tap, so OnClickBuild knows which camp the building belongs to
    // without asking which one is in view.
    BindClick(slot.holder, &LegionWar::OnClickBuild, self, id);
    slots.insert_or_assign(id, slot);
  }
}

void LegionWar::CreatePoints() {
  const Object topLeft = Find("TopLeft");
  // The box is a sibling of TopLeft and not its child, because UpdateBuildInfo hides TopLeft over
  // the enemy camp, which is just when the points show.
  m_PointsBox = Util::NewGameObject("Points", topLeft.GetParent());
  m_PointsBox.SetLocalPosition({topLeft.GetLocalPosition().x, topLeft.GetLocalPosition().y - 90});
  ResourceManager::InstantiateSprite("LegionWarImage", m_PointsBox).SetSpriteName("points_box");
  m_Points = ResourceManager::InstantiateLabel(m_PointsBox);
  m_Points.SetName("Count");
  m_Points.SetLabelEffect(LabelEffect::Outline);
  const Label next = ResourceManager::InstantiateLabel(m_PointsBox);
  next.SetName("Next");
  next.SetLabelEffect(LabelEffect::Outline);
  next.SetLocalPosition({0, -30});
  Util::SetCountDown(next, War().WarCpCD, COUNT_DOWN_TYPE::NORMAL, "");
  UpdatePoints();
}

void LegionWar::OnShow() {
  Root().SetLocalPositionX(0);
  // Opens on the enemy camp during the fight and on the own camp otherwise. It must precede
  // UpdateInfo, whose controls are switched by the m_InSelf set here.
  PlaceCamp(War().WarType != WarPhase::Fighting);
  UpdateInfo();
  ValueAttribute::Instance().LegionWar.Set(0);
}

void LegionWar::OnHide() {
  // Set to 0 again on leaving, so that a value which arrived while the map was open does not
  // outlast it.
  ValueAttribute::Instance().LegionWar.Set(0);
  m_SelfSlots.clear();
  m_TargetSlots.clear();
}

void LegionWar::PlaceCamp(bool self) {
  // A pan that is under way would otherwise carry the map off again and leave its blocker up.
  Tween(m_Move, TweenKind::Position).Stop();
  m_Blocker.SetActive(false);
  m_InSelf = self;
  // The map moves and not the view: the enemy camp lies 1136 to the right, so bringing it into
  // view puts Move at -1136.
  m_Move.SetLocalPositionX(self ? 0 : -kCampDistance);
  ShowCampsInView();
}

void LegionWar::ShowOwnCamp() { PlaceCamp(true); }

// Shows the camp that m_InSelf names, or both during a pan, when each is partly in view.
void LegionWar::ShowCampsInView(bool both) {
  // The camp out of view takes no taps: a building there would answer for the wrong camp.
  Find(CampPath(true)).SetActive(both || m_InSelf);
  Find(CampPath(false)).SetActive(both || !m_InSelf);
}

void LegionWar::UpdateInfo() {
  const LegionWarAttribute& war = War();
  const WarPhase phase = war.WarType;
  // The button also shows in Rest, where OnClickDeclare answers with a prompt and does not open
  // the list.
  Find("Declare").SetActive(phase == WarPhase::Normal || phase == WarPhase::Rest);
  const std::string_view enemy = war.TargetInfo.Name;
  switch (phase) {
    case WarPhase::Normal:
      // Returning to the own camp also stops a pan, so a change to this phase ends a look at the
      // enemy camp in any state. Preparation and Rest do the same.
      ShowOwnCamp();
      Find<Checkbox>("State/Normal").SetChecked(true);
      break;
    case WarPhase::Preparation:
      ShowOwnCamp();
      Find<Label>("State/Ready/Panel/Hint")
          .SetLabelText(Localized(
              war.IsAttacker ? "LegionWar_UpdateInfo_1" : "LegionWar_UpdateInfo_2", enemy));
      Find<Checkbox>("State/Ready").SetChecked(true);
      break;
    case WarPhase::Fighting:
      // Fighting is the one phase that leaves the camp in view alone, so a refresh during the
      // fight does not move the map under the player.
      DrawFightingBar();
      Find<Checkbox>("State/Fight").SetChecked(true);
      break;
    case WarPhase::Rest:
      ShowOwnCamp();
      Find<Checkbox>("State/Rest").SetChecked(true);
      Find<Label>("State/Rest/Panel/Text")
          .SetLabelText(Localized(war.IsWin ? "LegionWar_Win" : "LegionWar_Fail", enemy));
      break;
  }
  // Comes last because ShowOwnCamp may have changed m_InSelf, on which the controls depend.
  UpdateBuildInfo();
}

void LegionWar::DrawFightingBar() {
  const WarCampInfo& own = War().SelfInfo;
  const WarCampInfo& enemy = War().TargetInfo;
  const Object panel = Find("State/Fight/Panel");
  panel.FindChild<Label>("SelfName").SetLabelText(own.Name);
  panel.FindChild<Label>("SelfScore").SetLabelText(own.Value);
  panel.FindChild<Label>("TargetName").SetLabelText(enemy.Name);
  panel.FindChild<Label>("TargetScore").SetLabelText(enemy.Value);
  panel.FindChild<Slider>("Bar").SetValue(OwnShare(own.Value, enemy.Value));
}

void LegionWar::UpdateBuildInfo() {
  const LegionWarAttribute& war = War();
  const WarPhase phase = war.WarType;
  const bool atWar = phase == WarPhase::Preparation || phase == WarPhase::Fighting;
  // The points box and the own camp's control groups take turns: over the enemy camp the box shows
  // and the three groups go.
  m_PointsBox.SetActive(!m_InSelf);
  for (const std::string_view group : {"BottomLeft", "TopLeft", "TopRight"}) {
    Find(group).SetActive(m_InSelf);
  }
  Find("State").SetActive(m_InSelf || atWar);
  // From the own camp, Preparation offers See and Fighting offers this button, and both lead to
  // OnClickSee. Over the enemy camp Back takes their place.
  Find("Fighting").SetActive(atWar && m_InSelf && phase == WarPhase::Fighting);
  Find("See").SetActive(atWar && m_InSelf && phase == WarPhase::Preparation);
  Find("Back").SetActive(atWar && !m_InSelf);
  Find("Fail").SetActive(war.PlayerFail);
  DrawOwnBuildings();
  DrawEnemyBuildings();
}

void LegionWar::DrawOwnBuildings() {
  for (const WarBuildInfo& building : War().SelfInfo.WarBuildList) {
    const auto found = m_SelfSlots.find(building.TableId);
    if (found == m_SelfSlots.end()) continue;
    const Slot& slot = found->second;
    // This runs on each refresh, so the child's name is looked up first to keep one upgrade from
    // stacking several construction objects. The object sits in the holder, where UpdateBuildModel
    // clears it along with the model.
    if (building.IsUpgrading && !slot.holder.FindOptional(kConstructionName)) {
      Util::CreateJianzeo(slot.holder).SetName(kConstructionName);
    }
    slot.progress.SetActive(building.IsUpgrading);
    slot.time.SetActive(building.IsUpgrading);
    if (building.IsUpgrading) {
      Util::SetCountDown(slot.progress, building.Timer);
      Util::SetCountDown(slot.time, building.Timer);
    }
    slot.flag.SetActive(false);
    slot.level.SetLabelText(LevelText(building.Level));
    LegionWarAttribute::ResetBuildColor(slot.model);
  }
}

void LegionWar::DrawEnemyBuildings() {
  const LegionWarAttribute& war = War();
  const bool fighting = war.WarType == WarPhase::Fighting;
  for (const WarBuildInfo& building : war.TargetInfo.WarBuildList) {
    const auto found = m_TargetSlots.find(building.TableId);
    // A building whose TableId has no place on the map is passed over.
    if (found == m_TargetSlots.end()) continue;
    Slot& slot = found->second;
    slot.progress.SetActive(false);
    slot.time.SetActive(false);
    slot.level.SetLabelText(LevelText(building.Level));
    // Reset on each pass and set again just for a forbidden building, so a lock does not outlast
    // the fight.
    slot.locked = false;
    slot.flag.SetActive(fighting);
    if (!fighting) continue;
    if (building.IsDie) {
      slot.flag.SetSpriteName(kDestroyed);
      LegionWarAttribute::SetBuildColor(slot.model);
    } else if (building.State <= war.TargetInfo.State) {
      slot.flag.SetSpriteName(kOpenToAttack);
      LegionWarAttribute::ResetBuildColor(slot.model);
    } else {
      slot.locked = true;
      slot.flag.SetSpriteName(kForbidden);
      LegionWarAttribute::SetBuildColor(slot.model);
    }
  }
}

void LegionWar::UpdateBuildModel() {
  const LegionWarAttribute& war = War();
  for (const bool self : {true, false}) {
    auto& slots = self ? m_SelfSlots : m_TargetSlots;
    // A camp that has gone, or lost a building, shows nothing of it.
    for (auto& [id, slot] : slots) {
      // Emptying the holder destroys the old model, so the handle is dropped with it. The second
      // loop then turns on just the places of buildings that the camp has.
      slot.holder.ClearChildren();
      slot.model = {};
      slot.place.SetActive(false);
    }
    for (const WarBuildInfo& building : (self ? war.SelfInfo : war.TargetInfo).WarBuildList) {
      const auto found = slots.find(building.TableId);
      if (found == slots.end()) continue;
      Slot& slot = found->second;
      slot.place.SetActive(true);
      const LegionCityLevelRow* const level = building.DataBase();
      // Without a level row the model stays empty, while the place with its labels still shows.
      slot.model = level ? AddModel(slot.holder, level->File) : Object();
      slot.model.SetLocalScale({slot.scale, slot.scale, 1});
    }
  }
}

void LegionWar::UpdatePoints() {
  m_Points.SetLabelText(Localized("LegionWar_CreatePoints_1",
                                  DataCountInfo::getCount(Counter::LegionWarPoints),
                                  DataCountInfo::getMaxCount(Counter::LegionWarPoints)));
}

// Looks in the own camp alone and returns the holder, which stays the same object when
// UpdateBuildModel swaps the model inside it. An unknown id, or a call after OnHide, gives an
// empty object.
Object LegionWar::GetBuildModel(int tableId) const {
  const auto found = m_SelfSlots.find(tableId);
  return found == m_SelfSlots.end() ? Object() : found->second.holder;
}

void LegionWar::OnClickSee() {
  // The flag changes as soon as a pan starts, so a second tap during the pan returns here and does
  // not start it over.
  if (!m_InSelf) return;
  m_InSelf = false;
  StartPan(Pan::ToEnemy);
}

void LegionWar::OnClickBack() {
  if (m_InSelf) return;
  m_InSelf = true;
  StartPan(Pan::ToOwn);
}

// Expects m_InSelf to name the destination already, since OnPanEnd shows the camp and the controls
// by that flag.
void LegionWar::StartPan(Pan direction) {
  m_Direction = direction;
  m_Blocker.SetActive(true);
  ShowCampsInView(true);
  // Starts from the present position so that y and z are kept and the map slides along x alone.
  Vector3 target = m_Move.GetLocalPosition();
  target.x = direction == Pan::ToEnemy ? -kCampDistance : 0;
  Util::TweenPositionBegin(m_Move, kPanSeconds, target).OnFinished(WhileOpen(&LegionWar::OnPanEnd));
}

void LegionWar::OnPanEnd() {
  m_Blocker.SetActive(false);
  // Hides the camp left behind, which had to stay visible during the pan. The controls are
  // switched afterwards, so the pan itself does not change them.
  ShowCampsInView();
  UpdateBuildInfo();
}

void LegionWar::OnClickBuild(bool self, int tableId) {
  // While the map pans both camps show, and the flag already names the camp it is bound for.
  if (m_Blocker.GetActive()) return;
  const WarPhase phase = War().WarType;
  const bool atWar = phase == WarPhase::Preparation || phase == WarPhase::Fighting;
  if (self) {
    // Outside war an own building opens its upgrade window; in Preparation and Fighting it opens
    // the same window as an enemy building.
    if (!atWar) return Open<LegionWarBuildUpgrade>().Init(tableId);
    return Open<LegionWarBuild>().Init(m_InSelf, tableId);
  }
  // `at` throws on a missing id, so it relies on BindSlots, which stores a slot under the same id
  // that it binds to the tap. OnHide empties that map.
  if (phase == WarPhase::Fighting && !m_InSelf && m_TargetSlots.at(tableId).locked) {
    return ShowPrompt(kBuildingLocked);
  }
  Open<LegionWarBuild>().Init(m_InSelf, tableId);
}

void LegionWar::OnClickDeclare() {
  // Rest is tested before the post, so during it each player gets the same prompt, whatever their
  // post.
  if (War().WarType == WarPhase::Rest) {
    ShowPrompt(kDeclareInRest);
    return logger::warn("war cannot be declared while the legion rests after a war");
  }
  const LegionPost post = OwnPost();
  if (!ManagesLegion(post)) {
    ShowPrompt(kDeclareNeedsOfficer);
    return logger::warn(Join("a player of post ", static_cast<int>(post), " cannot declare war"));
  }
  // The window opens without rows, and the list is asked for afterwards; DeclareWar::Init fills it
  // from the candidates and their states.
  GameUI::openUI(UI_DECLAREWAR);
  GGameClientMessages::AskDeclareWarList();
}

void LegionWar::OnClickFundsTip() { CityMain::ShowHintTips(kFundsTip, Find("TopLeft/Funds")); }

void LegionWar::OnClickHonourTip() { CityMain::ShowHintTips(kHonourTip, Find("TopLeft/Honour")); }

}  // namespace drossmere
