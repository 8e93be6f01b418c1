/*
 * Builds the PVP map in the scene and keeps its heads in step with PvpAttribute. OnStart creates
 * the home, both refineries and the opponents, and later answers redraw them through
 * UpdatePlayerInfo, UpdatePvpResource and CheckPlayers. Opponents go through PlaceOpponent, which
 * reuses a head by the opponent's index. The pending change in PvpAttribute is read by the head
 * while it is filled, so it is cleared only after the heads are placed.
 */
#include "UI/Pvp/NewPvp.h"

#include <cstddef>
#include <optional>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Pvp/NewPvpPlayerInfo.h"
#include "UI/Pvp/PvpRes.h"
#include "UI/Pvp/RaidRules.h"
#include "host/RandomUtil.h"
#include "host/ResourceManager.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/World.h"
#include "host/logger.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

/// The opponents' slots; the first is slot 1.
constexpr Vector3 PVP_PLAYER_POSITION[kPvpSlots]{
    {501, -486}, {876, -175}, {-10, -288}, {-428, -256}, {-773, -111}, {-1128, -107},
    {-873, 242}, {-407, 273}, {-701, 659}, {-84, 657},   {197, 400},   {485, 556},
    {989, 650},  {924, 222},  {456, 130},  {327, -83},   {-220, -606},
};
constexpr Vector3 MY_POSITION{16, 179};
constexpr Vector3 MY_RESOURCE{-176, 73};
constexpr Vector3 TARGET_RESOURCE{-916, -450};

constexpr std::array kCloudModels{"Art/Screens/Yun1", "Art/Screens/Yun2"};
/// How far a cloud drifts, to the right and down.
constexpr int kCloudDrift = 3000;

// Empty when there is no such refinery. The result refers to the store itself, so it follows later
// changes there.
const std::optional<PvpFactoryInfo>& RefineryOf(PvpFactoryKind kind) {
  const PvpAttribute& pvp = PvpAttribute::Instance();
  return kind == PvpFactoryKind::Own ? pvp.MyPvpFactory : pvp.TargetPvpFactory;
}

// Called after every placing of opponents, or the next redraw would play the same change again.
void ClearPendingChange() {
  PvpAttribute& pvp = PvpAttribute::Instance();
  pvp.ChangeType = PvpChange::None;
  pvp.ChangePlayer.reset();
}

}  // namespace

void NewPvp::OnStart() {
  LuaUIEventListener::onClick(Find("RightBottom/RightBottom/Back"), World::ReturnCity);
  BindOpen("LeftBottom/LeftBottom/Info", UI_RANKDESCRIBE);
  LuaUIEventListener::onClick(Find("RightTop/RightTop/Info/BuyTime"), BuyAttacks);
  m_RankIcon = Find<Sprite>("LeftTop/LeftTop/Rank/Icon");
  m_RankName = Find<Label>("LeftTop/LeftTop/Rank/Name");
  m_SurplusTime = Find<Label>("RightTop/RightTop/Info/Time/Count");
  m_HeadTemplate = Find("Center/Center/Panel/Item");

  // The heads hang under the scene root, not under this window's own controls, and AddHead needs
  // this parent and m_HeadTemplate to be set first.
  m_Items = Util::NewGameObject("PvpItems", GameUI::GetSceneRoot(Root()));
  m_Items.SetLayer(LayerDefine::PvpMap);
  // Heads and clouds of an earlier start are forgotten, so that new ones are made under the new
  // scene objects.
  m_Players.clear();
  m_Yun = {};

  AddHead("MyHome", MY_POSITION)->SetSelf();
  // Each refinery's head must exist before RefreshRefinery, which uses it without a check.
  m_MyResource = AddHead("MyResource", MY_RESOURCE);
  RefreshRefinery(PvpFactoryKind::Own);
  m_TargetResource = AddHead("TargetResource", TARGET_RESOURCE);
  RefreshRefinery(PvpFactoryKind::Target);
  CheckPlayers();
  DriftCloud();
}

void NewPvp::OnShow() {
  if (const RankRow* rank = PlayerInfo::Instance().RankData()) {
    m_RankIcon.SetSpriteName(rank->Icon);
    m_RankName.SetLabelText(rank->Name);
  }
  UpdateSurplus();
}

void NewPvp::UpdateSurplus() {
  m_SurplusTime.SetLabelText(DataCountInfo::getCount(Counter::PvpAttacksLeft));
}

void NewPvp::UpdatePlayerInfo(Detail detail, const PvpOpponentDetailInfo& info) {
  if (detail == Detail::Open) GameUI::openUI(UI_NEWPVP_PLAYER_INFO);
  PlaceOpponent(info.playerView);
  // The window is filled whatever the detail says; only opening it depends on Detail::Open.
  Get<NewPvpPlayerInfo>().SetInfo(info);
  ClearPendingChange();
}

void NewPvp::UpdatePvpResource(Detail detail, PvpFactoryKind kind) {
  // Without a refinery no window is opened or filled, but the head is still redrawn, as an empty
  // place.
  if (const auto& refinery = RefineryOf(kind)) {
    if (detail == Detail::Open) GameUI::openUI(UI_PVPRES);
    if (detail != Detail::Leave) Get<PvpRes>().SetInfo(*refinery);
  }
  RefreshRefinery(kind);
}

void NewPvp::CheckPlayers() {
  const PvpAttribute& pvp = PvpAttribute::Instance();
  for (const PvpOpponentInfo& opponent : pvp.Players) PlaceOpponent(opponent);
  // An opponent who left is placed once more from the pending change, so that the head can zoom
  // out and hide itself.
  if (pvp.ChangeType == PvpChange::Left && pvp.ChangePlayer) PlaceOpponent(*pvp.ChangePlayer);
  ClearPendingChange();
}

NewPvp::Head NewPvp::AddHead(std::string_view name, Vector3 position) const {
  const Object head = AddRow(m_Items, m_HeadTemplate, name);
  head.SetLocalPosition(position);
  return LuaManager::AddComponent<NewPvpPlayerHead>(head);
}

void NewPvp::PlaceOpponent(const PvpOpponentInfo& opponent) {
  // Slots count from 1, so slot 1 reads entry 0 of the table. The check comes before the map
  // lookup, which would otherwise add an empty head for a bad slot.
  if (opponent.pos < 1 || opponent.pos > kPvpSlots) {
    return logger::error(
        Join("opponent ", opponent.index, " is on the unknown slot ", opponent.pos));
  }
  const Vector3 slot = PVP_PLAYER_POSITION[opponent.pos - 1];
  // A new index yields an empty pointer here, and the reference lets the new head be stored in the
  // same entry.
  Head& head = m_Players[opponent.index];
  if (head) {
    head->Root().SetLocalPosition(slot);
  } else {
    head = AddHead(Join("PvpItem", opponent.index), slot);
  }
  head->SetInfo(opponent);
}

void NewPvp::RefreshRefinery(PvpFactoryKind kind) const {
  // An answer may come while the map has no root, and then there are no heads to redraw.
  if (!Root()) return;
  const auto& refinery = RefineryOf(kind);
  if (kind == PvpFactoryKind::Own) {
    refinery ? m_MyResource->SetMyResource(*refinery) : m_MyResource->SetMyResourceDef();
  } else {
    refinery ? m_TargetResource->SetTargetResource(*refinery)
             : m_TargetResource->SetTargetResourceDef();
  }
}

// Sends one cloud across the map and starts again when it arrives, with a new cloud, place and
// speed. From {-2200, 1600} it ends at {800, -1400}.
void NewPvp::DriftCloud() {
  const int x = RandomUtil::RangeRandom(-2200, -800);
  const int y = RandomUtil::RangeRandom(1000, 1600);
  const auto pick = static_cast<std::size_t>(RandomUtil::RangeRandom(0, 1));
  // The pick indexes both m_Yun and kCloudModels, so the two must keep the same length. A cloud
  // made once is moved back and reused.
  Object& cloud = m_Yun.at(pick);
  if (!cloud) {
    cloud = ResourceManager::InstantiateGameObjectFromResource(kCloudModels.at(pick),
                                                               GameUI::GetSceneRoot(Root()));
  }
  cloud.SetPosition({x, y});
  const int seconds = RandomUtil::RangeRandom(20, 40);
  Util::TweenPositionBegin(cloud, seconds, {x + kCloudDrift, y - kCloudDrift})
      .OnFinished(WhileOpen(&NewPvp::DriftCloud));
}

}  // namespace drossmere
