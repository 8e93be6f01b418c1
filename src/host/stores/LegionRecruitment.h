#pragma once

#include <cstdint>
#include <string>

#include "host/Fields.h"

namespace drossmere {

/// A legion as the list of legions to join shows it.
struct LegionListInfo {
  int id = 0;
  std::string name;
  int level = 0;
  int curNum = 0;      ///< Members now.
  int isValidate = 0;  ///< 0 and 1 offer joining; 2 shows the row's label instead.
};
FIELDS(LegionListInfo, id, name, level, curNum, isValidate);

/// A player who has asked to join the legion.
struct LegionApplicantInfo {
  std::int64_t playerId = 0;
  std::string name;
  int level = 0;
  int feat = 0;   ///< Gives the rank.
  int fight = 0;  ///< Fighting value.
};
FIELDS(LegionApplicantInfo, playerId, name, level, feat, fight);

/// A player whom the legion may invite.
struct InviteCandidateInfo {
  /// Already invited by this legion.
  static constexpr int kInvited = 1;

  std::int64_t playerId = 0;
  std::string name;
  int level = 0;
  int fightVal = 0;
  int nation = 0;
  int type = 0;
};
FIELDS(InviteCandidateInfo, playerId, name, level, fightVal, nation, type);

}  // namespace drossmere
