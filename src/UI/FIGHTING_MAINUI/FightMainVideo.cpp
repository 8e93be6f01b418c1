/*
 * Turns the battle screen into a replay viewer with one set of buttons before playback and another
 * during it. OnStart hides the deploy and battle controls, binds both sets and shows the first;
 * StartFighting then swaps them, so it relies on OnStart having found m_Before and m_After.
 */
#include "UI/FIGHTING_MAINUI/FightMainVideo.h"

#include "UI/FIGHTING_MAINUI/BattleSpeed.h"
#include "UI/FIGHTING_MAINUI/FightPaths.h"
#include "host/FightingManager.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/VideoManager.h"
#include "host/World.h"

namespace drossmere {

namespace {

using LuaUIEventListener::onClick;

constexpr Vector3 kSharePosition{-450, 60};

}  // namespace

void FightMainVideo::OnStart() {
  Hide(FightPaths::kLootPreview);
  // The usual quit button lies under this part, which is why the replay group binds a "tuichu" of
  // its own.
  Hide("BottomRight");
  Hide(FightPaths::kDeployGroup);
  Hide(FightPaths::kBattleGroup);
  const Object group = Find(FightPaths::kReplayGroup);
  group.SetActive(true);

  m_Before = group.FindChild("bef");
  m_Before.SetActive(true);
  const Object play = m_Before.FindChild("kaishi");
  onClick(play, [] { FightingManager::Instance().StartVideoFighting(); });
  onClick(m_Before.FindChild("tuichu"), World::ReturnCity);

  // The button "chongbo" has no action.
  m_After = group.FindChild("aft");
  m_After.SetActive(false);
  onClick(m_After.FindChild("tiaoguo"), [] { FightingManager::Instance().FastOverFighting(); });
  const auto speed = m_After.FindChild<Label>("jiasu/Label");
  speed.SetLabelText("x1");
  onClick(m_After.FindChild("jiasu"), [speed] { StepBattleSpeed(speed, kTopSpeed); });

  AddShareButton(play, group);
}

/// Directly under the group, so that it stays while the replay runs.
void FightMainVideo::AddShareButton(Object play, Object group) const {
  // The click handler keeps this reference, so the button shares the report that was current when
  // the screen started. Without a report there is no button.
  const AnchorRef report = VideoManager::Instance().m_AnchorInfo;
  if (!report) return;
  const Object share = play.Instantiate(group);
  share.SetName("share");
  share.SetLocalPosition(kSharePosition);
  share.FindChild<Label>("Label").SetLabelText(Util::GetStringManager("Video_Main"));
  onClick(share, [report] { GGameClientMessages::ChatMessageVideo(*report); });
}

// Does not call the base method, which would bring back the battle group that OnStart hid.
void FightMainVideo::StartFighting() {
  m_Before.SetActive(false);
  m_After.SetActive(true);
}

}  // namespace drossmere
