/*
 * Fills one label on start from the player's rank and raid record, passing empty strings for the
 * rank's name and description without a rank row.
 */
#include "UI/Pvp/PvpPlayerInfo.h"

#include "UI/Pvp/RaidRules.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

void PvpPlayerInfo::OnStart() {
  const PlayerInfo& player = PlayerInfo::Instance();
  const RankRow* const rank = player.RankData();
  Find<Label>("Panel/Panel/Label")
      .SetLabel(rank ? rank->Name : "", player.Feat, NextRankFeat(), player.FightingCount,
                player.VictoryCount, WinRate(), rank ? rank->miaoshu : "");
}

}  // namespace drossmere
