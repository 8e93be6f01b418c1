#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"

namespace drossmere {

/// What a chat line carries besides plain text.
enum class ChatContext { Text = 0, SharedAttack = 1, SharedDefence = 2 };

/// One chat line, as the host delivers it.
struct ChatEntryInfo {
  bool IsWorldChat = false;
  bool IsLegionChat = false;
  bool IsPrivateChat = false;
  bool IsSystemChat = false;
  bool IsNoticeInvite = false;  ///< A legion's call for members, shown with the world's lines.
  bool IsSystem = false;        ///< Sent by the game; on a legion line, a legion system message.
  bool IsSelf = false;
  int ChatType = 0;  ///< The host keeps its lines by this, 0 to 4; each type shows at most 30.
  ChatContext ContextType = ChatContext::Text;
  std::string ChatText;
  std::string TargetName;  ///< The opponent of a shared report.
  int VideoId = 0;

  std::int64_t PlayerId = 0;
  std::string FinishName;     ///< The name as lines show it.
  std::string RawPlayerName;  ///< The plain name.
  int PlayerHead = 0;
  std::string HeadUrl;
  int PlayerFeat = 0;
  bool VipState = false;
  std::string Legion;  ///< Empty without one.
  int Nation = 0;

  int LegionId = 0;           ///< The legion that an invitation asks to join.
  bool IsSameLegion = false;  ///< The invitation comes from the player's own legion.
};

using ChatEntryRef = std::shared_ptr<const ChatEntryInfo>;

/// A player whose lines the player has blocked.
struct MaskPlayerInfo {
  std::int64_t playerId = 0;
  std::string name;
  int level = 0;
  int feat = 0;
};
FIELDS(MaskPlayerInfo, playerId, name, level, feat);

/// Somebody the player has chatted with privately.
struct PrivatePartnerInfo {
  std::int64_t PlayerId = 0;
  std::string PlayerName;
};
FIELDS(PrivatePartnerInfo, PlayerId, PlayerName);

/// The chat lines and partners that the host keeps.
struct ChatAttribute : HostStore<ChatAttribute> {
  /// The kept lines of one type, oldest first; null for a type without any.
  const std::vector<ChatEntryRef>* GetChatList(int chatType) const;
  /// The milliseconds until the player may write to the world again, 0 when now.
  std::int64_t CheckSendWorldChat() const;
  std::int64_t CheckSendLegionChat() const;
  /// The partner of the latest private line, if any.
  std::optional<PrivatePartnerInfo> GetLatelyPrivatePlayer() const;
  void AddPrivateChatPlayer(std::int64_t playerId, std::string_view playerName);

  bool AutoTranslation = false;
  std::vector<MaskPlayerInfo> MaskPlayers;
  std::vector<PrivatePartnerInfo> PrivateChatPlayers;  ///< The latest first.
};
FIELDS(ChatAttribute, MaskPlayers, PrivateChatPlayers);

}  // namespace drossmere
