#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Enum/FIGHTING_TYPE.h"
#include "host/Values.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere::headless {

/// What the area that starts a battle says about it.
struct BattleSetup {
  FIGHTING_TYPE type = FIGHTING_TYPE::PVE;
  /// The stage, the ladder's step or the bounty.
  int instanceId = 0;
  /// The other castle's owner.
  PlayerProfile enemy{};
  int enemyFeat = 0;
  /// `kPvpWithoutLoot` for a raid that takes none.
  int pvpType = 0;
  std::optional<int> invitedHero{};
  /// Of a replay shared in chat.
  std::optional<std::int64_t> sharerId{};
  /// The guide that starts in a teaching battle.
  std::optional<int> guideId{};
  /// Given to the player on a win. A raid's come from the formulas instead.
  std::vector<Int2> rewards{};
  /// Records the outcome in the area's stores, before the result shows.
  std::function<void(bool won, int stars)> onOver{};
};

/// Loads the battle scene. The journal reads "LoadLevel(FIGHTING, PVE, 10002)", without the id if
/// it is 0, and with the sharer of a replay or the guide of a teaching battle after it.
void LoadBattle(BattleSetup setup);

/// What a won raid brings.
struct RaidPrize {
  int money = 0;
  int feat = 0;
};

/// By the formulas, at the player's present rank.
RaidPrize PrizeForBeating(const PlayerProfile& enemy);

}  // namespace drossmere::headless
