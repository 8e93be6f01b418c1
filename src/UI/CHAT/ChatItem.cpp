/*
 * Fills one chat line and answers the taps on it. Chat adds this component to a copy of the
 * template it chose, calls Initialize and stacks the lines by the height that it returns. The
 * templates differ in their parts, so OnStart binds the head and the button only where they exist.
 */
#include "UI/CHAT/ChatItem.h"

#include "Config/Globals.h"
#include "Config/ScreenKeys.h"
#include "Config/Screens.h"
#include "UI/CHAT/ChatInfo.h"
#include "host/GGameClientMessages.h"
#include "host/VideoManager.h"
#include "host/stores/DataLegion.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

constexpr PromptType kAlreadyInLegion{130045};

// A line's measures, in pixels.
constexpr double kPadding = 30;
constexpr double kLineGap = 50;
constexpr double kBubbleMargin = 50;
constexpr double kWideBubble = 475;
constexpr double kOneTextLine = 25;  ///< Taller texts have two lines or more.
constexpr double kOwnTextLeft = -475;

std::string LineText(const ChatEntryInfo& info) {
  switch (info.ContextType) {
    case ChatContext::SharedAttack:
      return Localized("ChatJingong", info.TargetName);
    case ChatContext::SharedDefence:
      return Localized("ChatFangshou", info.TargetName);
    case ChatContext::Text:
      break;
  }
  // Reached by plain text and by any context type without a case of its own.
  return info.ChatText;
}

}  // namespace

void ChatItem::OnStart() {
  if (const Object head = Root().FindOptional("Head")) BindClick(head, &ChatItem::OnClickHead);
  if (const Object button = Root().FindOptional("Button")) {
    BindClick(button, &ChatItem::OnClickButton);
  }
}

double ChatItem::Initialize(const ChatEntryRef& info, bool legionSystem) {
  m_Info = info;
  const Label text = Find<Label>("Text");
  // Returns before the player's parts are looked up. No gap is added here: a text 25 high gives
  // 55.
  if (legionSystem) {
    text.SetLabelText(info->ChatText);
    const double height = text.GetLabelSize().y;
    Find("Line").SetLocalPositionY(-height / 2);
    return kPadding + height;
  }

  Find<Label>("Name").SetLabelText(info->FinishName);
  const Sprite rank = Find<Sprite>("RankIcon");
  Util::SetRankIconByFeat(rank, info->PlayerFeat);
  rank.SetActive(!info->IsSystem);
  Find("Vip").SetActive(info->VipState);
  text.SetLabelText(LineText(*info));
  Util::SetHeadUrl(Find<Sprite>("Head"), info->PlayerId, info->PlayerHead, info->HeadUrl);

  const Vector3 size = text.GetLabelSize();
  // An own text of several lines is anchored at its left edge, at a fixed place.
  if (info->IsSelf && size.y > kOneTextLine) {
    text.SetPivot(Pivot::TopLeft);
    text.SetLocalPositionX(kOwnTextLeft);
  }
  const bool plainText = info->ContextType == ChatContext::Text && !info->IsNoticeInvite;
  // Only plain speech gets a bubble fitted to its width: a text of 200 by 25 gives 250 by 55.
  // Reports and invitations take the fixed width.
  Find("Bg").SetLocalScale({plainText ? size.x + kBubbleMargin : kWideBubble, kPadding + size.y});
  if (info->IsNoticeInvite && info->IsSameLegion) {
    Find<Sprite>("Button/Sprite").SetColor(kWhite);
  }
  return kPadding + size.y + kLineGap;
}

void ChatItem::OnClickHead() {
  if (!m_Info || m_Info->IsSystem) return;
  Open<ChatInfo>().SetInfo(m_Info);
}

void ChatItem::OnClickButton() {
  if (!m_Info) return;
  if (m_Info->IsNoticeInvite) {
    // A member of a legion gets a prompt, and no request is sent.
    if (DataLegion::Instance().InLegion()) {
      ShowPrompt(kAlreadyInLegion);
      return;
    }
    GGameClientMessages::AddLegion(m_Info->LegionId);
    // Ticked right after the request is sent, without waiting for an answer.
    Find<Checkbox>("Button/Joined").SetChecked(true);
    return;
  }
  VideoManager::Instance().PlayVideo(m_Info->VideoId, m_Info->PlayerId);
}

}  // namespace drossmere
