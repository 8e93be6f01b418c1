#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/BoundValue.h"
#include "host/Component.h"
#include "host/stores/ChatAttribute.h"

namespace drossmere {

/// The chat's channels, numbered as the server numbers them.
enum class ChatChannel { World = 0, Legion = 1, Private = 2, System = 3 };

/// The chat window: a tab for each channel, and a line to write to the world, the legion or one
/// partner. Every line shown is one that the host delivered, the player's own included.
class Chat final : public Component {
 public:
  /// Shows one more line in its channel. Nothing happens while the window is closed.
  void AddChat(const ChatEntryRef& info);
  /// The current channel, none before a tab was ever chosen.
  std::optional<ChatChannel> GetChatType() const { return m_ChatType; }
  /// Turns the open window to its private tab, with this partner.
  void ChangePrivatePlayer(std::int64_t playerId, std::string_view playerName);
  /// The number of unread lines on a channel's tab.
  static const BoundValue& Badge(ChatChannel channel);

 private:
  struct Channel {
    Checkbox tab;
    Object lines;  ///< Holds the line objects.
    ScrollPanel panel;
    Slider scrollBar;
    double height = 0;  ///< Where the newest line stands.
  };

  enum Template {
    kSelfText,
    kOtherText,
    kSelfReport,
    kOtherReport,
    kLegionSystem,
    kOtherInvite,
    kSelfInvite,
    kTemplateCount
  };

  void OnStart() override;
  void OnShow() override;
  void Init();

  void OnSelectTab(ChatChannel channel);
  void OnClickSend();
  bool OnCheckInput() const;
  void OnClickTranslate();
  void ShowPartner();
  void ResetScroll(ChatChannel channel);
  void ScrollToTop(ChatChannel channel);
  Channel& Of(ChatChannel channel) { return m_Channels[static_cast<std::size_t>(channel)]; }

  Input m_Input;
  std::array<Channel, 4> m_Channels;
  Label m_LegionName;
  Label m_PartnerName;
  std::array<Object, kTemplateCount> m_Templates;
  Object m_TranslateOn;

  std::int64_t m_PrivatePlayer = 0;
  std::string m_PrivatePlayerName;
  std::optional<ChatChannel> m_ChatType;
  std::map<int, std::deque<Object>> m_ChatList;  ///< By line type, oldest first.
};

}  // namespace drossmere
