#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/Fields.h"
#include "host/stores/LegionRecruitment.h"

namespace drossmere::headless {

/// The list's mark of a legion that the player has asked to join: the row offers joining no more.
inline constexpr int kAskedToJoin = 2;

/// A legion of the server, as the list of legions to join is made from it.
struct ServerLegion {
  int id = 0;
  std::string name;
  int level = 1;
  int members = 0;
  int capacity = 0;
  bool verify = false;  ///< Joining needs approval.
  std::string leader;
};
FIELDS(ServerLegion, id, name, level, members, capacity, verify, leader);

/// The server's legions and the players without a legion, whom a legion may invite.
struct LegionDirectory {
  std::vector<ServerLegion> legions;
  std::vector<InviteCandidateInfo> candidates;
  int capacity = 0;  ///< Of a newly founded legion.
};
FIELDS(LegionDirectory, legions, candidates, capacity);

/// Who has asked to join the player's legion.
struct LegionApplications {
  std::vector<LegionApplicantInfo> applicants;
};
FIELDS(LegionApplications, applicants);

/// The legions that the player has asked to join and that have not answered yet.
struct PendingApplications {
  std::set<int> legions;
};

/// Null for a legion that the server does not know.
ServerLegion* FindServerLegion(int legionId);
/// The legion as the list of legions to join shows it to the player.
LegionListInfo ListEntry(const ServerLegion& legion);
/// Whether `text` holds `part`, letters compared without regard to case.
bool NameHolds(std::string_view text, std::string_view part);

}  // namespace drossmere::headless
