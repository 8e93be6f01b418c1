#pragma once

#include <utility>
#include <vector>

#include "UI/PveMap/PveMap.h"
#include "headless/state/Campaign.h"
#include "host/tables/Drops.h"
#include "host/tables/Items.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

/// A player who has come to the fourth stage of chapter 3, and has been sent no chapter yet.
class CampaignTest : public GameTest {
 protected:
  static constexpr int kWon = 30000;
  static constexpr int kNext = 30003;
  static constexpr int kBoss = 30009;

  CampaignTest() {
    Store<Campaign>() = {};
    campaign = {};
    for (const int stage : {10000, 20000, kWon, kWon + 1, kWon + 2})
      ReachStage(stage).starCount = 3;
    ReachStage(kNext);
    CounterOf(Counter::Stamina) = {20, 80};
    CounterOf(Counter::StaminaPurchasesLeft) = {3, 5};
  }

  /// Opens the map afresh, and forgets the request that this may take.
  void OpenMap() {
    game.Show(UI_PVEMAP);
    game.Requests();
  }

  static std::string Page(int chapter) { return Join("Panel/Tables/Map_", chapter); }
  static std::string Node(int stageId, std::string_view child = "") {
    return Join(Page(ChapterOf(stageId)), "/Tables/instanceItem", stageId, child);
  }

  /// Plays the battle that has been loaded to its end, "win" or "lose".
  void Fight(std::string_view outcome) {
    game.Cause("deploy");
    game.Tap("BottomRight/Corvel/Lineup/start");
    game.Cause(outcome);
  }

  /// One of a new item, whose icon is its name.
  Int2 NewItem(std::string name, ITEMTYPE type, int quality = 1) {
    ItemRow& item = EditRow<ItemRow>(++m_LastId);
    item.Image = std::move(name);
    item.Type = type;
    item.Quality = quality;
    return {item.index, 1};
  }

  int NewDropList(std::vector<Int2> drops) {
    EditRow<DropOutRow>(++m_LastId).Arrays = std::move(drops);
    return m_LastId;
  }

  DataPveMap& campaign = DataPveMap::Instance();
  const Int2 gold{ITEM_ID::GOLD, 5};
  const Int2 rare{ITEM_ID::RARE, 2};

 private:
  int m_LastId = 900000;
};

}  // namespace drossmere::headless
