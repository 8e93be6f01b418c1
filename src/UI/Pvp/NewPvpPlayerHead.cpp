/*
 * Draws one head of the PVP map and answers clicks on it. The Set methods choose what the head is,
 * and m_Type then decides where a click leads. Two timers run from the start and play their clips
 * only while m_Idle or m_Chuanqi allows it. An opponent's change runs as a chain of delayed steps,
 * each tied to the number in m_Change, so that a newer change or a return cancels the steps still
 * waiting.
 */
#include "UI/Pvp/NewPvpPlayerHead.h"

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/ScreenKeys.h"
#include "UI/Pvp/RaidRules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/GameTouch.h"
#include "host/RandomUtil.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

constexpr PromptType kNeedAttackLevel{100025};
constexpr std::string_view kPicture = "Head/Head/Head/Sprite";

/// The seconds before each zoom of a change.
constexpr double kZoomPause = 0.5;
// Zero width and height hide the head while it stays active; OnZoomedOut uses this between the two
// zooms.
constexpr Vector3 kVanished{0, 0, 1};
constexpr Vector3 kFullSize{1, 1, 1};

}  // namespace

void NewPvpPlayerHead::OnStart() {
  // ShowSite and the clips use m_Head, so it must be found before either of them runs.
  m_Head = Find("Head");
  BindClick("Collider", &NewPvpPlayerHead::OnClick);
  ArmIdle();
  ArmChuanqi();
}

void NewPvpPlayerHead::OnClick() {
  // A touch that moved was a drag of the map, not a click on the head.
  if (GameTouch::Instance().Moved) return;
  // The level guards every head, the home too.
  if (PlayerInfo::Instance().Level < Common::PVP_OPEN_ATTACK_LEVEL) {
    return ShowPrompt(kNeedAttackLevel, Common::PVP_OPEN_ATTACK_LEVEL);
  }
  switch (m_Type) {
    case Type::Home:
      return GameUI::openUI(UI_PVP_PLAYER_INFO);
    case Type::Opponent:
      return GGameClientMessages::GetPvpPlayerDetailReq(m_Info.index);
    case Type::MyResource:
      return GGameClientMessages::GetFactoryDetailReq(PvpFactoryKind::Own, m_OwnerId);
    case Type::TargetResource:
      return GGameClientMessages::GetFactoryDetailReq(PvpFactoryKind::Target, m_OwnerId);
    case Type::NoMyResource:
    case Type::NoTargetResource:
      return;
  }
}

// The states

void NewPvpPlayerHead::SetSelf() {
  m_Type = Type::Home;
  ShowSide(true);
  Find("Resource").SetActive(false);
  Find("Home").SetActive(true);
  ShowHead(Find<Sprite>(kPicture), PlayerInfo::Instance());
}

// Fills the head first and plays the change after. m_Info must already hold the new opponent,
// because ZoomIn shows it at the end of a change.
void NewPvpPlayerHead::SetInfo(const PvpOpponentInfo& info) {
  // An opponent who is back during the zoom out keeps the head: dropping the change stops its last
  // step from hiding it.
  if (m_IsLeaving) DropChange();
  m_Type = Type::Opponent;
  m_Info = info;
  // Shows a head again that an earlier departure had hidden.
  Root().SetActive(true);
  ShowSide(false);
  Find("Resource").SetActive(false);
  ShowOpponent(info);

  const PvpAttribute& pvp = PvpAttribute::Instance();
  if (pvp.ChangeType != PvpChange::None && pvp.ChangePlayer &&
      pvp.ChangePlayer->index == info.index) {
    PlayChange(pvp.ChangeType, *pvp.ChangePlayer);
  }
}

// The winner holds the refinery. With owner 7 and winner 7 it counts as the player's own; with
// winner 9 it shows 9's name and picture as hostile. Clicks keep using the owner's id.
void NewPvpPlayerHead::SetMyResource(const PvpFactoryInfo& info) {
  m_Type = Type::MyResource;
  m_OwnerId = info.owner_view.player_id;
  const bool isHeld = info.winer_view.player_id == m_OwnerId;
  ShowSite(PvpFactoryKind::Own, true, isHeld);
  ShowSide(isHeld);
  ShowName(info.winer_view, false);
  ShowPicture(info.winer_view);
}

void NewPvpPlayerHead::SetTargetResource(const PvpFactoryInfo& info) {
  m_Type = Type::TargetResource;
  m_OwnerId = info.owner_view.player_id;
  // Here the player must be the winner, not the owner. The picture stays the owner's, while the
  // name is the winner's.
  const bool isHeld = info.winer_view.player_id == PlayerInfo::Instance().PlayerId;
  ShowSite(PvpFactoryKind::Target, true, isHeld);
  ShowSide(isHeld);
  ShowName(info.winer_view, info.stat_cd > 0);
  ShowPicture(info.owner_view);
}

void NewPvpPlayerHead::SetMyResourceDef() {
  m_Type = Type::NoMyResource;
  ShowEmptySite(PvpFactoryKind::Own);
}

void NewPvpPlayerHead::SetTargetResourceDef() {
  m_Type = Type::NoTargetResource;
  ShowEmptySite(PvpFactoryKind::Target);
}

// Sets the frame and the clips together, so a head on the player's side plays Chuanqi and a
// hostile one Idle. The name, flag and shield lie under Fighting and vanish on the player's side.
void NewPvpPlayerHead::ShowSide(bool isPlayers) {
  Find("Head/Head/LanKuang").SetActive(isPlayers);
  Find("Head/Head/HongKuang").SetActive(!isPlayers);
  Find("Fighting").SetActive(!isPlayers);
  m_Chuanqi = isPlayers;
  m_Idle = !isPlayers;
}

void NewPvpPlayerHead::ShowName(const PvpPlayerView& player, bool isShielded) const {
  Find<Label>("Fighting/Name").SetLabelText(Join(kHostileTag, player.name));
  Util::SetFlag(Find<Sprite>("Fighting/Flag"), player.nation);
  Find("Fighting/Shield").SetActive(isShielded);
}

void NewPvpPlayerHead::ShowPicture(const PvpPlayerView& player) const {
  Util::SetHeadUrl(Find<Sprite>(kPicture), player.player_id, player.head, player.head_url);
}

void NewPvpPlayerHead::ShowOpponent(const PvpOpponentInfo& opponent) const {
  ShowName(opponent, opponent.isShield);
  ShowPicture(opponent);
}

void NewPvpPlayerHead::ShowSite(PvpFactoryKind kind, bool isBuilt, bool isHeld) const {
  m_Head.SetActive(isBuilt);
  Find("Resource").SetActive(true);
  Find("Resource/MyResource").SetActive(kind == PvpFactoryKind::Own);
  Find("Resource/TargetResource").SetActive(kind == PvpFactoryKind::Target);
  Find("Resource/Had").SetActive(isHeld);
  Find("Resource/Require").SetActive(!isBuilt);
}

void NewPvpPlayerHead::ShowEmptySite(PvpFactoryKind kind) {
  ShowSite(kind, false, false);
  // ShowSite leaves the hostile name and the clip flags alone, so those of a former refinery are
  // cleared here.
  Find("Fighting").SetActive(false);
  m_Idle = false;
  m_Chuanqi = false;
}

// The looping clips

void NewPvpPlayerHead::ArmIdle() {
  addTimeCallBack(RandomUtil::RangeRandom(6, 10), WhileOpen(&NewPvpPlayerHead::OnIdle));
}

void NewPvpPlayerHead::OnIdle() {
  // The timer is set again before the flag is tested, so the loop goes on while the clip is not
  // allowed and resumes once it is.
  ArmIdle();
  if (m_Idle) Util::PlayAnimation(m_Head, "Idle");
}

void NewPvpPlayerHead::ArmChuanqi() {
  addTimeCallBack(RandomUtil::RangeRandom(2, 4), WhileOpen(&NewPvpPlayerHead::OnChuanqi));
}

void NewPvpPlayerHead::OnChuanqi() {
  ArmChuanqi();
  if (m_Chuanqi) Util::PlayAnimation(m_Head, "Chuanqi");
}

// An opponent's change: a newcomer zooms in, one who leaves zooms out, a replacement does both.

void NewPvpPlayerHead::PlayChange(PvpChange change, const PvpOpponentInfo& former) {
  DropChange();
  m_Idle = false;
  // Set after DropChange, which resets it.
  m_IsLeaving = change == PvpChange::Left;
  GameTouch::CityLookAt(Root(), false);
  if (change == PvpChange::Added) return OnZoomedOut();
  if (change == PvpChange::Replaced) ShowOpponent(former);
  addTimeCallBack(kZoomPause, Then(&NewPvpPlayerHead::ZoomOut));
}

// Raising the number outdates every waiting step: steps made under 4 do nothing once m_Change is
// 5. The scale is restored because the dropped change may have left the head vanished.
void NewPvpPlayerHead::DropChange() {
  ++m_Change;
  m_IsLeaving = false;
  Root().SetLocalScale(kFullSize);
}

// The current number is bound now and compared only when the step runs.
Action NewPvpPlayerHead::Then(Step step) {
  return WhileOpen(&NewPvpPlayerHead::RunStep, step, m_Change);
}

void NewPvpPlayerHead::RunStep(Step step, int change) {
  if (change == m_Change) (this->*step)();
}

void NewPvpPlayerHead::ZoomOut() {
  Util::PlayAnimation(m_Head, "ZoomOut").OnFinished(Then(&NewPvpPlayerHead::OnZoomedOut));
}

void NewPvpPlayerHead::OnZoomedOut() {
  // A departure ends here, so the head is hidden and no zoom in follows.
  if (m_IsLeaving) return Root().SetActive(false);
  Root().SetLocalScale(kVanished);
  addTimeCallBack(kZoomPause, Then(&NewPvpPlayerHead::ZoomIn));
}

void NewPvpPlayerHead::ZoomIn() {
  Root().SetLocalScale(kFullSize);
  ShowOpponent(m_Info);
  Util::PlayAnimation(m_Head, "ZoomIn").OnFinished(Then(&NewPvpPlayerHead::OnZoomedIn));
}

// The idle clip was held back by PlayChange so as not to break into the zooms.
void NewPvpPlayerHead::OnZoomedIn() { m_Idle = true; }

}  // namespace drossmere
