/*
 * Builds chat lines from sample data and keeps the latest of each type in one shared ChatRoom.
 * Room fills itself with the sample lines on first use, and MakeLine copies the sender's details
 * into each line as they stand at that moment. New lines go through Keep, which drops old ones,
 * and GetChatList hands out the kept lists. The waiting times for world and legion chat are
 * measured against the host's clock.
 */
#include "headless/state/Chat.h"

#include <algorithm>

#include "headless/Client.h"
#include "headless/state/Events.h"
#include "headless/state/Loader.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {

// The 31st line of a type pushes out the oldest.
constexpr std::size_t kKeptPerType = 30;

static void Describe(Fields& in, ChatSamples& samples) {
  in.Listed(samples);
  // FindChatPlayer returns the first match, so ids have to be unique for it to find the right
  // player.
  in.RequireUnique(samples.players, &ChatPlayer::PlayerId);
}

ChatRoom& Room() {
  ChatRoom& room = Store<ChatRoom>();
  if (!room.started) {
    room.started = true;
    for (const SampleLine& line : Store<ChatSamples>().kept) {
      // Lines are appended in the order of the samples, which must therefore run from oldest to
      // newest.
      room.kept[static_cast<int>(line.kind)].push_back(MakeLine(line));
    }
  }
  return room;
}

void LoadChat(Loader& load) {
  load.File<ChatSamples>("samples/Chat.json");
  load.Player<ChatAttribute>("ChatAttribute");
}

// The pointer leads into the stored samples and must not outlive them.
const ChatPlayer* FindChatPlayer(std::int64_t playerId) {
  const auto& players = Store<ChatSamples>().players;
  const auto found = std::ranges::find(players, playerId, &ChatPlayer::PlayerId);
  return found == players.end() ? nullptr : &*found;
}

ChatEntryRef MakeLine(const SampleLine& sample) {
  auto line = std::make_shared<ChatEntryInfo>();
  line->ChatType = static_cast<int>(sample.kind);
  line->IsWorldChat = sample.kind == LineKind::World;
  line->IsLegionChat = sample.kind == LineKind::Legion;
  line->IsPrivateChat = sample.kind == LineKind::Private;
  line->IsSystemChat = sample.kind == LineKind::System;
  line->IsNoticeInvite = sample.kind == LineKind::Invitation;
  line->ContextType = sample.context;
  line->ChatText = sample.text;
  line->TargetName = sample.target;
  line->VideoId = sample.videoId;
  line->LegionId = sample.legionId;
  // A line with legion 0 names no legion. Without the first test it would match a player whose own
  // LegionId is 0.
  line->IsSameLegion = sample.legionId != 0 && sample.legionId == DataLegion::Instance().LegionId;

  const PlayerInfo& self = PlayerInfo::Instance();
  // This depends on the sender, whereas IsSystemChat above depends on the kind of line, so the two
  // can differ.
  line->IsSystem = sample.from == 0;
  line->IsSelf = sample.from == self.PlayerId;
  line->PlayerId = sample.from;
  // The player is tested first, so own details come from the live stores and not from the samples.
  // A sender found in neither place leaves the name and the other details at their defaults.
  if (line->IsSelf) {
    line->RawPlayerName = self.Name;
    line->PlayerHead = self.Head;
    line->HeadUrl = self.HeadUrl;
    line->PlayerFeat = self.Feat;
    line->VipState = self.IsVip;
    line->Legion = DataLegion::Instance().LegionName;
    line->Nation = self.Country;
  } else if (const ChatPlayer* player = FindChatPlayer(sample.from)) {
    line->RawPlayerName = player->Name;
    line->PlayerHead = player->Head;
    line->PlayerFeat = player->Feat;
    line->VipState = player->Vip;
    line->Legion = player->Legion;
    line->Nation = player->Nation;
  }
  // Ann of the legion Wolves becomes <Wolves> Ann; without a legion, or for the game itself, the
  // bare name stands.
  line->FinishName = line->Legion.empty() || line->IsSystem
                         ? line->RawPlayerName
                         : Join("<", line->Legion, "> ", line->RawPlayerName);
  return line;
}

void Keep(const ChatEntryRef& line) {
  std::vector<ChatEntryRef>& kept = Room().kept[line->ChatType];
  kept.push_back(line);
  if (kept.size() > kKeptPerType) kept.erase(kept.begin());
}

}  // namespace headless

using namespace headless;

// Null means that no line of this type has been kept. Otherwise the pointer shows the live list,
// which changes with later calls to Keep.
const std::vector<ChatEntryRef>* ChatAttribute::GetChatList(int chatType) const {
  const auto& kept = Room().kept;
  const auto found = kept.find(chatType);
  return found == kept.end() ? nullptr : &found->second;
}

// The milliseconds still to wait, with 0 for ready: if the ready time is 12000 and it is now 9500,
// 2500 remain.
std::int64_t ChatAttribute::CheckSendWorldChat() const {
  return std::max<Milliseconds>(Room().worldReady - Host().clock.Now(), 0);
}

std::int64_t ChatAttribute::CheckSendLegionChat() const {
  return std::max<Milliseconds>(Room().legionReady - Host().clock.Now(), 0);
}

std::optional<PrivatePartnerInfo> ChatAttribute::GetLatelyPrivatePlayer() const {
  if (PrivateChatPlayers.empty()) return std::nullopt;
  // The front is the latest partner because AddPrivateChatPlayer inserts there.
  return PrivateChatPlayers.front();
}

void ChatAttribute::AddPrivateChatPlayer(std::int64_t playerId, std::string_view playerName) {
  // Removing the old entry first avoids duplicates and takes up a changed name: adding B to A, B
  // gives B, A.
  std::erase_if(PrivateChatPlayers, [playerId](const PrivatePartnerInfo& partner) {
    return partner.PlayerId == playerId;
  });
  PrivateChatPlayers.insert(PrivateChatPlayers.begin(), {playerId, std::string(playerName)});
}

void ValueAttribute::UpdateChatValue() {
  ChatValue.Set(WorldChat.Get() + LegionChat.Get() + PrivateChat.Get() + SystemChat.Get());
}

}  // namespace drossmere
