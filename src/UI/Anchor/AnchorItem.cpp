/*
 * Draws one battle report as an inbox row, plays its replay and starts a revenge match for it.
 * Init stores the report in m_Info, and the click handlers act on that, doing nothing while it is
 * null. A revenge goes straight to Revenge, or through a prompt and OnShieldAnswer while the
 * player's shield is running.
 */
#include "UI/Anchor/AnchorItem.h"

#include <utility>

#include "Config/Globals.h"
#include "UI/Anchor/InboxRules.h"
#include "host/GGameClientMessages.h"
#include "host/TimeUtil.h"
#include "host/VideoManager.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/PvpAttribute.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

constexpr std::int64_t kNoPreviousOpponent = 0;

}  // namespace

void AnchorItem::OnStart() {
  BindClick("Look", &AnchorItem::OnClickLook);
  BindClick("Share", &AnchorItem::OnClickShare);
}

void AnchorItem::Init(AnchorRef report) {
  m_Info = std::move(report);
  // The inbox makes a row for each place in its list, so a null report has to be drawn as a blank
  // row.
  if (!m_Info) return Empty();
  const AnchorInfo& info = *m_Info;
  Util::SetRankIconByFeat(Find<Sprite>("RankIcon"), info.rankNum);
  Find<Label>("Feat").SetLabel(info.rankNum);
  Find<Label>("Name").SetLabel(info.name, info.level);
  Find<Checkbox>("Result").SetChecked(info.win);
  Find<Label>("Time").SetLabelText(TimeUtil::GetDateString(info.time));
  ShowChange(Find<Checkbox>("Money/Mark"), Find<Label>("Money/Label"), info.money);
  // rank is the signed change from this battle, while rankNum above picks the icon and is shown as
  // it is.
  ShowChange(Find<Checkbox>("Rank/Mark"), Find<Label>("Rank/Label"), info.rank);
  // A video id of 0 or less means there is no replay to offer.
  Find("Look").SetActive(info.video_id > 0);
  Find("Share").SetActive(info.isFuckback);
}

// A row whose record is missing shows neither its templates nor its buttons.
void AnchorItem::Empty() {
  Find<Label>("Name").SetLabelText("");
  Find<Label>("Feat").SetLabelText("");
  for (const char* const part : {"Result", "Money", "Rank", "Look", "Share"})
    Find(part).SetActive(false);
}

void AnchorItem::OnClickLook() {
  if (!m_Info) return;
  VideoManager& videos = VideoManager::Instance();
  videos.PlayVideo(m_Info->video_id);
  videos.m_AnchorInfo = m_Info;
}

void AnchorItem::OnClickShare() {
  if (!m_Info) return;
  // While the shield still runs, the match starts only if the prompt is confirmed. Any other
  // answer drops the revenge.
  if (!PlayerInfo::Instance().ShieldOverTimeCallBack.IsOver()) {
    ShowPrompt(PromptType::SHIELD_DESTROY, Callback(&AnchorItem::OnShieldAnswer, m_Info));
    return;
  }
  Revenge(m_Info);
}

void AnchorItem::OnShieldAnswer(PromptButton button, const AnchorRef& report) {
  if (button == PromptButton::Confirm) Revenge(report);
}

// The report must not be null, as it is read without a test. OnClickShare has checked it on both
// paths.
void AnchorItem::Revenge(const AnchorRef& report) {
  PvpAttribute& pvp = PvpAttribute::Instance();
  GGameClientMessages::Pvp_StartMatching(pvp.MatchCount, kNoPreviousOpponent, report->id);
  pvp.FuckbackAnchorInfo = report;
}

}  // namespace drossmere
