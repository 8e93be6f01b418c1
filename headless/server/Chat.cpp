/*
 * Plays the server's part in the chat: posts what the player says, feeds in lines of other players
 * from a script, and keeps the list of blocked players. Posted and scripted lines alike become
 * entries through MakeLine and reach the room, the badges and the window through Deliver. The
 * requests of GGameClientMessages pass their effects to Send as closures, which hold copies of
 * their arguments. The block list in ChatAttribute is shared: the requests change it and the
 * script reads it.
 */
#include "headless/server/Chat.h"

#include <algorithm>

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/CHAT/Chat.h"
#include "UI/CHAT/ChatInfo.h"
#include "headless/server/Server.h"
#include "headless/state/Chat.h"
#include "headless/state/Events.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {
namespace {

// The first flag that is set decides, so a line marked both legion and private counts as legion; a
// line with no flag belongs to the world.
ChatChannel ChannelOf(const ChatEntryInfo& line) {
  if (line.IsLegionChat) return ChatChannel::Legion;
  if (line.IsPrivateChat) return ChatChannel::Private;
  if (line.IsSystemChat) return ChatChannel::System;
  return ChatChannel::World;
}

bool IsBlocked(std::int64_t playerId) {
  const auto& blocked = ChatAttribute::Instance().MaskPlayers;
  return std::ranges::find(blocked, playerId, &MaskPlayerInfo::playerId) != blocked.end();
}

/// Keeps a line, raises its channel's badge unless the chat shows that channel, and gives it to
/// the chat if it is open.
void Deliver(const ChatEntryRef& line) {
  Keep(line);
  const ChatChannel channel = ChannelOf(*line);
  // The chat is asked for its channel only once it is known to be open. The player's own lines
  // never raise a badge, whichever channel is shown.
  const bool shown = IsOpen(UI_CHAT) && Get<Chat>().GetChatType() == channel;
  if (!shown && !line->IsSelf) {
    const BoundValue& badge = Chat::Badge(channel);
    badge.Set(badge.Get() + 1);
    ValueAttribute::Instance().UpdateChatValue();
  }
  Get<Chat>().AddChat(line);
}

/// Delivers what the player said.
void Post(LineKind kind, std::string text, SampleLine line = {}) {
  // Kind, sender and text are overwritten whatever the caller put there; the other fields, such as
  // a replay's id or a legion's, pass through.
  line.kind = kind;
  line.from = PlayerInfo::Instance().PlayerId;
  line.text = std::move(text);
  Deliver(MakeLine(line));
}

/// The next line of the script that nobody blocked is said.
void OnChatter(const Arguments&) {
  ChatRoom& room = Room();
  const auto& script = Store<ChatSamples>().script;
  while (room.scriptDone < script.size()) {
    // The place in the script moves on before the line is tested, so a skipped line is used up. If
    // the first of three lines is from a blocked player, the first call says the second and leaves
    // scriptDone at 2; unblocking that player later doesn't bring the first line back.
    const SampleLine& line = script[room.scriptDone++];
    if (IsBlocked(line.from)) continue;
    // Legion lines are used up in the same way while the player is in no legion.
    if (line.kind == LineKind::Legion && !DataLegion::Instance().InLegion()) continue;
    Deliver(MakeLine(line));
    return;
  }
  throw CommandError("nobody has anything more to say");
}

/// The chat with a line of another player's, whose head opens the card.
ChatEntryRef ShowChatWithOthers() {
  // The chat must be open before the card that belongs to it. The line returned is made for the
  // card alone: it isn't delivered, so it raises no badge.
  GameUI::openUI(UI_CHAT);
  for (const SampleLine& line : Store<ChatSamples>().kept) {
    if (line.from != 0 && line.from != PlayerInfo::Instance().PlayerId) return MakeLine(line);
  }
  throw CommandError("the sample chat has no line of another player");
}

}  // namespace

// The text stays empty, as the context, the opponent's name and the video's id carry the share.
void ShareReplay(int videoId, std::string opponent, ChatContext kind) {
  SampleLine share;
  share.context = kind;
  share.target = std::move(opponent);
  share.videoId = videoId;
  Post(LineKind::World, "", share);
}

void PostRecruitmentNotice(std::string text) {
  SampleLine notice;
  // The legion is read as the notice is posted, so the line keeps the id of the legion the player
  // was in at that moment.
  notice.legionId = DataLegion::Instance().LegionId;
  Post(LineKind::Invitation, std::move(text), notice);
}

void AddChat(Catalogue& catalogue) {
  catalogue.Event("chat", "have the next of the other players say something", OnChatter);
  catalogue.Sample(UI_CHATINFO, [] {
    const ChatEntryRef line = ShowChatWithOthers();
    Open<ChatInfo>().SetInfo(line);
  });
  catalogue.Sample(UI_CHAT_MASK_LIST, [] {
    GameUI::openUI(UI_CHAT);
    GameUI::openUI(UI_CHAT_MASK_LIST);
  });
  catalogue.Sample(UI_SELECT_PAIRVATE, [] {
    GameUI::openUI(UI_CHAT);
    GameUI::openUI(UI_SELECT_PAIRVATE);
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::ChatMessage(int channel, std::string_view text) {
  // The view may not outlive this call, so the closure owns a copy of the text.
  Send(Call(__func__, channel, text), [channel, text = std::string(text)] {
    ChatRoom& room = Room();
    const ChatSamples& samples = Store<ChatSamples>();
    if (channel == static_cast<int>(ChatChannel::World)) {
      // The cooldown is stored as the moment on the host's clock when it ends, not as a time
      // remaining. World and legion each have their own.
      room.worldReady = Host().clock.Now() + ToMilliseconds(samples.worldCooldown);
      Post(LineKind::World, text);
    } else if (DataLegion::Instance().InLegion()) {
      room.legionReady = Host().clock.Now() + ToMilliseconds(samples.legionCooldown);
      Post(LineKind::Legion, text);
    }
  });
}

void GGameClientMessages::ChatPrivateMessage(std::int64_t playerId, std::string_view text) {
  Send(Call(__func__, playerId, text),
       [text = std::string(text)] { Post(LineKind::Private, text); });
}

void GGameClientMessages::MaskPlayer(std::int64_t playerId) {
  Send(Call(__func__, playerId), [playerId] {
    const ChatPlayer* player = FindChatPlayer(playerId);
    // Unknown players and those already on the list are ignored, so blocking twice leaves one
    // entry. The entry copies name, level and feat as they are now.
    if (!player || IsBlocked(playerId)) return;
    ChatAttribute::Instance().MaskPlayers.push_back(
        {player->PlayerId, player->Name, player->Level, player->Feat});
  });
}

void GGameClientMessages::CancelMaskPlayer(std::int64_t playerId) {
  Send(Call(__func__, playerId), [playerId] {
    std::erase_if(ChatAttribute::Instance().MaskPlayers,
                  [playerId](const MaskPlayerInfo& entry) { return entry.playerId == playerId; });
  });
}

void GGameClientMessages::VisitPlayer(std::int64_t playerId) {
  Send(Call(__func__, playerId), [playerId] {
    // The neighbour has a complete city in the store and is tested first. Any other player must be
    // known to the chat, and gets a city built from their chat data, with the fields not set below
    // left at their defaults.
    if (playerId == Store<Neighbour>().VisitPlayerInfo.PlayerId) {
      VisitCity(Store<Neighbour>());
      return;
    }
    const ChatPlayer* player = FindChatPlayer(playerId);
    if (!player) {
      ShowPrompt(kUnknown);
      return;
    }
    VisitAttribute city;
    PlayerProfile& profile = city.VisitPlayerInfo;
    profile.PlayerId = player->PlayerId;
    profile.Name = player->Name;
    profile.Level = player->Level;
    profile.Head = player->Head;
    profile.Country = player->Nation;
    profile.IsVip = player->Vip;
    profile.TotalFight = player->TotalFight;
    city.VisitLegion = player->Legion;
    city.VisitiLegionLv = player->LegionLevel;
    city.HeroDatas = player->Heroes;
    VisitCity(std::move(city));
  });
}

void GGameClientMessages::ReportPlayer(std::int64_t playerId) { Unanswered(__func__, playerId); }

}  // namespace drossmere
