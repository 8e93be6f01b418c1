#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/Values.h"

namespace drossmere {

/// Troops that offer to join the ladder's army.
struct HeroPathRecruitInfo {
  int tableId = 0;  ///< The corps type's base id.
  int level = 1;
  int num = 0;
};
FIELDS(HeroPathRecruitInfo, tableId, num);

/// A hero who can be borrowed for the ladder.
struct HeroPathInviteInfo {
  int heroTableId = 0;
  int heroId = 0;  ///< Negative for a hero whom no player owns.
  std::string playerName;
  std::int64_t player_id = 0;
  int fightVal = 0;
  int feat = 0;  ///< The owner's.
};
FIELDS(HeroPathInviteInfo, heroTableId, heroId, fightVal, playerName, player_id, feat);

/// The hero ladder.
struct HeroPathAttribute : HostStore<HeroPathAttribute> {
  /// The number of steps, which is known before the ladder's state has arrived.
  int GetMaxInstance() const;
  /// The stars won in the battle at a step.
  int GetInstanceStar(int step) const;
  /// The stars that the box at a step pays for.
  int GetStar(int step) const;
  bool IsOpenBox(int step) const;
  /// The present battle's enemies: base id, level and count.
  std::vector<Int3> GetFormation() const;
  /// The level of the ladder's own troops.
  int GetSelfCorpsLevel() const;
  /// The stars of all battles together.
  int GetMaxStar() const;
  /// Whether the whole ladder is done.
  bool IsOverHeroPath() const;

  int CurIndex = 0;  ///< The step of the present battle; 0 until the ladder's state has arrived.
  int NeedMaxStar = kInvalidInt32;  ///< What the next troop level takes; unset at the top.
  bool IsCorpsUpgrade = false;      ///< The troop level rose, and the player has not been told.
  bool IsOver = false;              ///< The ladder is to be shown at its far end.
  bool IsRecruit = false;           ///< One of `RecruitCorps` is to be chosen.
  bool IsInvite = false;            ///< A hero has been invited.
  std::vector<HeroPathRecruitInfo> RecruitCorps;
  std::vector<HeroPathInviteInfo> HeroList;
};

}  // namespace drossmere
