/*
 * Runs the chat window: sorts incoming lines into four channels and sends the player's text to the
 * channel whose tab was last selected. OnStart binds the controls, fills m_Channels and replays
 * the host's kept lines through AddChat, the same path that a new line takes. OnSelectTab sets
 * m_ChatType, which then steers OnClickSend, OnCheckInput and OnShow. A private line also needs
 * m_PrivatePlayer, which comes from ChangePrivatePlayer or from the latest partner.
 */
#include "UI/CHAT/Chat.h"

#include <vector>

#include "Config/Globals.h"
#include "Config/Menu.h"
#include "Config/ScreenKeys.h"
#include "Config/Screens.h"
#include "Config/Tabs.h"
#include "UI/CHAT/ChatItem.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/LuaManager.h"
#include "host/QFGame.h"
#include "host/StateStorage.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kSystemIsReadOnly{190007};
constexpr PromptType kWorldChatLocked{110016};
constexpr PromptType kTranslationOn{100011};
constexpr PromptType kTranslationOff{100012};

constexpr const char* kTranslationKey = "AutoLanguage";
// Counted by a line's ChatType, not by the tab it lands on, so a tab fed by two types could hold
// 60 lines.
constexpr std::size_t kLinesPerType = 30;
constexpr int kLineTypes = 5;  ///< The host keeps its lines under the types 0 to 4.
constexpr int kScrollResetFrames = 2;

/// In the order in which a starting tab is looked for.
constexpr TabPanel<ChatChannel> kChannels[]{
    {ChatChannel::Legion, "Panel/Tabs/Legion", "Panel/Legion"},
    {ChatChannel::World, "Panel/Tabs/World", "Panel/World"},
    {ChatChannel::Private, "Panel/Tabs/Private", "Panel/Private"},
    {ChatChannel::System, "Panel/Tabs/System", "Panel/System"},
};

// In the order of the Template enum, whose values index this list; a new shape needs the same
// place in both.
constexpr const char* kTemplatePaths[]{
    "Panel/Templates/SelfText",    "Panel/Templates/OtherText",    "Panel/Templates/SelfReport",
    "Panel/Templates/OtherReport", "Panel/Templates/LegionSystem", "Panel/Templates/OtherInvite",
    "Panel/Templates/SelfInvite",
};

bool IsWorldLocked() { return PlayerInfo::Instance().Level < Common::WORLD_CHAR_OPEN_LEVEL; }

}  // namespace

const BoundValue& Chat::Badge(ChatChannel channel) {
  const ValueAttribute& values = ValueAttribute::Instance();
  switch (channel) {
    case ChatChannel::World:
      return values.WorldChat;
    case ChatChannel::Legion:
      return values.LegionChat;
    case ChatChannel::Private:
      return values.PrivateChat;
    case ChatChannel::System:
      // System leaves the switch to share the last return, so that a value outside the enum still
      // gets a badge.
      break;
  }
  return values.SystemChat;
}

void Chat::OnStart() {
  BindClick("Panel/Close", &Chat::OnClickClose);
  BindClick("Panel/Send", &Chat::OnClickSend);
  BindClick("Panel/Translate", &Chat::OnClickTranslate);
  BindOpen("Panel/World/MaskList", UI_CHAT_MASK_LIST);
  BindOpen("Panel/Private/Partner", UI_SELECT_PAIRVATE);
  m_Input = Find<Input>("Panel/Input");
  m_Input.OnCheck(Callback(&Chat::OnCheckInput));
  m_LegionName = Find<Label>("Panel/Legion/LegionName");
  m_PartnerName = Find<Label>("Panel/Private/Partner/Name");
  m_TranslateOn = Find("Panel/Translate/On");
  for (std::size_t i = 0; i < m_Templates.size(); ++i) m_Templates[i] = Find(kTemplatePaths[i]);

  const TabStrip tabs(Root());
  for (const auto& [channel, tab, panel] : kChannels) {
    Channel& shown = Of(channel);
    shown.tab =
        tabs.Bind(tab, Callback(&Chat::OnSelectTab, channel)).Badge(Badge(channel), "Hint/Label");
    shown.panel = Find<ScrollPanel>(Join(panel, "/Scroll"));
    shown.lines = shown.panel.FindChild("Lines");
    shown.scrollBar = Find<Slider>(Join(panel, "/ScrollBar"));
    shown.height = 0;
    LuaUIEventListener::onPress(shown.panel, [](bool) { Get<Menu>().Hide(); });
  }

  m_TranslateOn.SetActive(ChatAttribute::Instance().AutoTranslation);
  // The partner kept from an earlier opening is the one that lines go to, so it is named.
  m_PartnerName.SetLabelText(m_PrivatePlayerName);
  // Forgets the line objects of an earlier start before Init adds new ones. They would otherwise
  // count towards the limit, and AddChat would destroy them again as the oldest.
  m_ChatList.clear();
  Init();
}

void Chat::Init() {
  if (m_ChatType) {
    // The shown tab is the channel that a line goes to.
    Of(*m_ChatType).tab.SetChecked(true);
  } else {
    // No tab was chosen yet, so the one already checked is looked for and its unread number
    // cleared.
    for (const TabPanel<ChatChannel>& channel : kChannels) {
      if (!Of(channel.key).tab.IsChecked()) continue;
      Badge(channel.key).Set(0);
      break;
    }
  }
  for (int type = 0; type < kLineTypes; ++type) {
    const std::vector<ChatEntryRef>* kept = ChatAttribute::Instance().GetChatList(type);
    if (!kept) continue;
    // Walks a copy, so the loop stays valid even if the host's list changes while lines are added.
    for (const ChatEntryRef& line : std::vector(*kept)) AddChat(line);
  }
}

void Chat::OnShow() {
  if (!m_ChatType) return;
  const ChatChannel channel = *m_ChatType;
  // The remembered tab may be the legion's although the player is in no legion now. The window
  // then turns to the world, and this path leaves the legion's badge as it is.
  if (channel == ChatChannel::Legion && !DataLegion::Instance().InLegion()) {
    Of(ChatChannel::World).tab.SetChecked(true);
    return;
  }
  ResetScroll(channel);
  Badge(channel).Set(0);
  ValueAttribute::Instance().UpdateChatValue();
}

void Chat::AddChat(const ChatEntryRef& info) {
  if (!Root() || !info) return;
  ChatChannel channel = ChatChannel::World;
  bool legionSystem = false;
  // The first flag that holds decides, so an invitation goes to the world channel even if it is
  // marked as legion chat too. A line with none of these flags is dropped.
  if (info->IsWorldChat || info->IsNoticeInvite) {
    channel = ChatChannel::World;
  } else if (info->IsLegionChat) {
    channel = ChatChannel::Legion;
    legionSystem = info->IsSystem;
  } else if (info->IsPrivateChat) {
    channel = ChatChannel::Private;
  } else if (info->IsSystemChat) {
    channel = ChatChannel::System;
  } else {
    return;
  }

  const bool isText = info->ContextType == ChatContext::Text;
  // Whatever is not plain text takes a report shape, unless one of the two special shapes below
  // replaces it.
  Template shape =
      info->IsSelf ? (isText ? kSelfText : kSelfReport) : (isText ? kOtherText : kOtherReport);
  if (legionSystem) {
    shape = kLegionSystem;
  } else if (info->IsNoticeInvite) {
    shape = info->IsSelf ? kSelfInvite : kOtherInvite;
  }

  Channel& shown = Of(channel);
  std::deque<Object>& ofType = m_ChatList[info->ChatType];
  const Object line = m_Templates[shape].Instantiate(shown.lines);
  ofType.push_back(line);
  // The new line is already counted, so the 31st removes the 1st and 30 stay. The channel's height
  // is not taken back, because the remaining lines keep their positions.
  if (ofType.size() > kLinesPerType) {
    ofType.front().DestroyImmediate();
    ofType.pop_front();
  }
  line.SetActive(true);
  const auto item = LuaManager::AddComponent<ChatItem>(line);
  // The line's own height is added before it is placed: two lines of 105 stand at 105 and 210.
  shown.height += item->Initialize(info, legionSystem);
  line.SetLocalPositionY(shown.height);
  ResetScroll(channel);
}

void Chat::ChangePrivatePlayer(std::int64_t playerId, std::string_view playerName) {
  // Without a tab the window has not been started, and the partner stays unchanged as well.
  const Checkbox tab = Of(ChatChannel::Private).tab;
  if (!tab) return;
  // The tab is turned before the partner is set, so a partner that OnSelectTab may pick as a
  // default is overwritten by the one asked for.
  tab.SetChecked(true);
  m_PrivatePlayer = playerId;
  m_PrivatePlayerName = playerName;
  ShowPartner();
}

void Chat::OnSelectTab(ChatChannel channel) {
  m_ChatType = channel;
  Get<Menu>().Hide();
  if (channel == ChatChannel::Legion) {
    m_LegionName.SetLabelText(DataLegion::Instance().LegionName);
  } else if (channel == ChatChannel::Private && m_PrivatePlayer == 0) {
    if (const auto latest = ChatAttribute::Instance().GetLatelyPrivatePlayer()) {
      m_PrivatePlayer = latest->PlayerId;
      m_PrivatePlayerName = latest->PlayerName;
      ShowPartner();
    }
  }
  ResetScroll(channel);
  Badge(channel).Set(0);
  ValueAttribute::Instance().UpdateChatValue();
}

void Chat::ShowPartner() { m_PartnerName.SetLabelText(m_PrivatePlayerName); }

// Each refusal returns before the input is cleared, so the player's text is kept for another try.
void Chat::OnClickSend() {
  const std::string text = m_Input.GetText();
  if (text.empty() || !m_ChatType) return;
  const ChatChannel channel = *m_ChatType;
  if (channel == ChatChannel::System) {
    ShowPrompt(kSystemIsReadOnly);
    return;
  }
  if (channel == ChatChannel::World && IsWorldLocked()) {
    ShowPrompt(kWorldChatLocked);
    return;
  }
  if (channel == ChatChannel::Private && m_PrivatePlayer == 0) {
    ShowPrompt(PromptType::PRIVATE_TARGET_FAIL);
    return;
  }
  if (channel != ChatChannel::Private) {
    const ChatAttribute& chat = ChatAttribute::Instance();
    const bool world = channel == ChatChannel::World;
    const std::int64_t wait = world ? chat.CheckSendWorldChat() : chat.CheckSendLegionChat();
    if (wait > 0) {
      // The prompt's number is at least 1: a wait of 400 gives 1, and 1500 gives 2.
      ShowPrompt(world ? PromptType::WORLD_SEND_TIME : PromptType::LEGION_SEND_TIME,
                 wait / 1000 + 1);
      return;
    }
  }

  m_Input.SetText("");
  if (channel == ChatChannel::Private) {
    ChatAttribute::Instance().AddPrivateChatPlayer(m_PrivatePlayer, m_PrivatePlayerName);
    GGameClientMessages::ChatPrivateMessage(m_PrivatePlayer, text);
  } else {
    // The enum's value is sent as it stands, and Of uses it as an index too, so the channels must
    // not be renumbered.
    GGameClientMessages::ChatMessage(static_cast<int>(channel), text);
  }
}

bool Chat::OnCheckInput() const {
  // With no tab chosen yet, the empty m_ChatType differs from World and the input is let through.
  if (m_ChatType != ChatChannel::World || !IsWorldLocked()) return true;
  ShowPrompt(kWorldChatLocked);
  return false;
}

void Chat::OnClickTranslate() {
  ChatAttribute& chat = ChatAttribute::Instance();
  chat.AutoTranslation = !chat.AutoTranslation;
  m_TranslateOn.SetActive(chat.AutoTranslation);
  StateStorage::SavePublicData(kTranslationKey, chat.AutoTranslation);
  ShowPrompt(chat.AutoTranslation ? kTranslationOn : kTranslationOff);
}

void Chat::ResetScroll(ChatChannel channel) {
  // The bar moves only some frames later, so it still has its old value when this returns.
  QFGame::MainLooper(kScrollResetFrames, WhileOpen(&Chat::ScrollToTop, channel));
}

void Chat::ScrollToTop(ChatChannel channel) { Of(channel).scrollBar.SetValue(0); }

}  // namespace drossmere
