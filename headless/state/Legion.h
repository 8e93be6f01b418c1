#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/stores/DataLegion.h"

namespace drossmere::headless {

/// A member as the server knows them: with the post that `GetPlayerPost` answers.
struct LegionMate {
  LegionMemberRef member;
  LegionPost post = LegionPost::Member;
};

/// What the server knows of the player's legion beyond what it has sent.
class LegionRoster {
 public:
  /// In the order the member list gives them.
  std::span<const LegionMate> Mates() const { return m_Mates; }
  /// Null for a player who is no member.
  LegionMate* Find(std::int64_t playerId);
  void Assign(std::vector<LegionMate> mates);
  void Add(LegionMate mate);
  void Remove(std::int64_t playerId);

  int techPlaces = 0;  ///< Member places that techs add.
  int welfare = 0;     ///< Welfare that waits to be taken.
  int goodsPrice = 0;  ///< What the offer to buy donation goods names.

 private:
  std::vector<LegionMate> m_Mates;
  /// Where each member's entry is, so that a list's rows each find theirs at once.
  std::unordered_map<std::int64_t, std::size_t> m_ById;
};

/// Null for a player who is no member.
LegionMate* FindMate(std::int64_t playerId);
/// The player's own entry; null outside a legion.
LegionMate* OwnMate();
/// Leaves the legion: the stores hold no legion afterwards.
void ForgetLegion();
/// Enters a legion as the one member that the server knows of, in that post.
void EnterRoster(LegionPost post);
/// Takes a new member into the legion, and into the client's list once it has one.
LegionMemberRef AddMate(const LegionMemberInfo& member, LegionPost post = LegionPost::Member);

}  // namespace drossmere::headless
