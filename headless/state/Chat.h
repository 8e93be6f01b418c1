#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "headless/engine/Clock.h"
#include "host/stores/ChatAttribute.h"
#include "host/stores/HeroDetailInfo.h"

namespace drossmere::headless {

/// Another player, who chats and whose city can be visited.
struct ChatPlayer {
  std::int64_t PlayerId = 0;
  std::string Name{};
  int Level = 1;
  int Head = 0;
  int Feat = 0;
  bool Vip = false;
  std::string Legion{};
  int LegionLevel = 0;
  int Nation = 0;
  int TotalFight = 0;
  std::vector<HeroDetailInfo> Heroes{};  ///< As a visit shows them.
};

/// The kinds of kept lines, by which the host also caps them.
enum class LineKind { World = 0, Legion = 1, Private = 2, System = 3, Invitation = 4 };

/// A line in the sample data: who says what where.
struct SampleLine {
  LineKind kind = LineKind::World;
  std::int64_t from = 0;  ///< A chat player; 0 for the game itself.
  std::string text;
  ChatContext context = ChatContext::Text;
  std::string target;  ///< The opponent of a shared report.
  int videoId = 0;
  int legionId = 0;  ///< The legion of an invitation.
};

struct ChatSamples {
  std::vector<ChatPlayer> players;
  std::vector<SampleLine> kept;    ///< What the host holds at the start.
  std::vector<SampleLine> script;  ///< Said one by one, when the host is told.
  int worldCooldown = 0;           ///< In seconds.
  int legionCooldown = 0;
};

/// The chat as it goes on.
struct ChatRoom {
  std::map<int, std::vector<ChatEntryRef>> kept;  ///< By type, oldest first.
  Milliseconds worldReady = 0;
  Milliseconds legionReady = 0;
  std::size_t scriptDone = 0;
  bool started = false;
};

/// The chat, whose kept lines are made once the player's own name and legion are known.
ChatRoom& Room();
/// Null for somebody the samples do not know.
const ChatPlayer* FindChatPlayer(std::int64_t playerId);
/// Makes a line as the host delivers it, from the player when `from` is the player's id.
ChatEntryRef MakeLine(const SampleLine& line);
/// Keeps a line, up to the cap of its type.
void Keep(const ChatEntryRef& line);

}  // namespace drossmere::headless
