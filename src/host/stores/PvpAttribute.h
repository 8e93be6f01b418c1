#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/TimeCallBack.h"
#include "host/stores/AnchorInfo.h"

namespace drossmere {

/// The places for opponents on the PVP map.
inline constexpr int kPvpSlots = 17;

/// What the PVP map knows of a player.
struct PvpPlayerView {
  std::int64_t player_id = 0;
  std::string name;
  int level = 1;
  int nation = 0;
  int feat = 0;
  int head = 0;
  std::string head_url;
};
FIELDS(PvpPlayerView, player_id, name, level, nation, feat, head, head_url);

/// An opponent on the PVP map.
struct PvpOpponentInfo : PvpPlayerView {
  int index = 0;  ///< Names the opponent in requests, and passes to whoever replaces it.
  int pos = 0;    ///< The slot, from 1.
  bool isShield = false;
};
FIELDS(PvpOpponentInfo, index, pos, isShield);

/// An opponent, with what a raid may win.
struct PvpOpponentDetailInfo {
  PvpOpponentInfo playerView;
  std::string legionName;  ///< Empty without a legion.
  int winMoney = 0;
  int winFeat = 0;
};

/// A refinery.
struct PvpFactoryInfo {
  PvpPlayerView owner_view;
  PvpPlayerView winer_view;  ///< Who holds it: the owner, or whoever captured it.
  int stat_cd = 0;           ///< It is shielded while this is above 0.
};
FIELDS(PvpFactoryInfo, owner_view, winer_view, stat_cd);

/// The player's own refinery, or the one that can be captured.
enum class PvpFactoryKind { Own = 1, Target = 2 };

/// What has happened to an opponent's slot.
enum class PvpChange { None = 0, Added = 1, Left = 2, Replaced = 3 };

/// The opponent that random matching has found.
struct PvpTargetInfo {
  std::string player_name;
  int player_level = 0;
  int player_feat = 0;
};

/// Raids on other players.
struct PvpAttribute : HostStore<PvpAttribute> {
  /// What the player's refineries add to the city's earnings, per 10000.
  int GetExtraValue() const;

  AnchorRef FuckbackAnchorInfo;  ///< The report that is being avenged, if any.

  std::vector<PvpOpponentInfo> Players;
  /// A change that the map has yet to play, and clears once it has.
  PvpChange ChangeType = PvpChange::None;
  /// The opponent who was added, has left or was replaced.
  std::optional<PvpOpponentInfo> ChangePlayer;

  std::optional<PvpFactoryInfo> MyPvpFactory;
  std::optional<PvpFactoryInfo> TargetPvpFactory;
  TimeCallBack MyTimer;
  TimeCallBack TargetTimer;
  TimeCallBack FireTimer;  ///< Until the fire in the player's city dies down.

  int MatchCount = 0;  ///< Which match in a row is being asked for.
};
FIELDS(PvpAttribute, Players, MyPvpFactory, MyTimer, TargetPvpFactory, TargetTimer);

}  // namespace drossmere
