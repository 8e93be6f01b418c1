/*
 * Lists level rewards as rows of a grid and sends the claim for one. Initialize filters the reward
 * table by the player's level and the reward store, then queues the rows; each gets a
 * Reward_Level_Item, whose Init fills it and keeps its table row for the later click. A claim only
 * sends a request, so the list stays as it is until Initialize runs again.
 */
#include "UI/Reward/Reward_Level.h"

#include <cstdint>
#include <vector>

#include "Config/Globals.h"
#include "Config/ItemAward.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/LuaManager.h"
#include "host/TABLE.h"
#include "host/stores/DataReward.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Buildings.h"

namespace drossmere {

namespace {

constexpr PromptType kCoinStoreFull{110011};
constexpr int kRowsPerFrame = 1;
/// Rows are named by their level in this many digits, so that the grid puts the lowest first.
constexpr int kLevelDigits = 10;

/// The row's rewards, up to the first unset column.
std::vector<Int2> RewardsOf(const LevelRewardRow& row) {
  std::vector<Int2> rewards;
  for (const Int2 reward : row.Rewards) {
    // A gap ends the list: columns after an unset one are not read.
    if (TABLE::IsInvalid(reward)) break;
    rewards.push_back(reward);
  }
  return rewards;
}

}  // namespace

void Reward_Level::OnStart() { Initialize(); }

void Reward_Level::Initialize() {
  const DataReward& rewards = DataReward::Instance();
  const int level = PlayerInfo::Instance().Level;
  std::vector<const LevelRewardRow*> shown;
  for (const LevelRewardRow& row : TableManager::TableLevelReward().Datas()) {
    // At level 12, the row for level 15 is listed whatever the store says, while the row for level
    // 10 is listed only if IsReward_Level holds for it.
    if (row.lev > level || rewards.IsReward_Level(row.index)) shown.push_back(&row);
  }

  const auto grid = Find<Grid>("Panel/Level/Panel/Grid");
  grid.ClearChildren();
  // The callback holds its own copy of the list, so a row built on a later frame does not depend
  // on this call's local vector.
  Util::InstantiateQueueItem(
      "Reward_Level", shown.size(), Find("Panel/Level/Item"), kRowsPerFrame, grid,
      [shown](Object row, std::size_t index) {
        // Level 5 is padded to 0000000005 and sorts before 0000000010; unpadded, 10 would sort
        // before 5.
        row.SetName(Join("Item", ZeroPadded(shown[index]->lev, kLevelDigits)));
        LuaManager::AddComponent<Reward_Level_Item>(row)->Init(*shown[index]);
      });
}

void Reward_Level_Item::OnStart() {
  // Has to run before Init, or it would wipe the row and leave the claim button dead.
  m_Data = nullptr;
  BindClick("Claim", &Reward_Level_Item::OnClickClaim);
}

void Reward_Level_Item::Init(const LevelRewardRow& row) {
  m_Data = &row;
  Find<Label>("Title").SetLabel(row.lev);
  const std::vector<Int2> rewards = RewardsOf(row);
  ItemAward::SetAwardItemsByInt2(Find<Grid>("Grid"), Find("CopyItem"), rewards);
  const auto state = Find<Checkbox>("State");
  state.SetActive(true);
  state.SetChecked(PlayerInfo::Instance().Level >= row.lev &&
                   DataReward::Instance().IsReward_Level(row.index));
}

void Reward_Level_Item::OnClickClaim() {
  if (!m_Data) return;
  std::int64_t coins = 0;
  for (const Int2 reward : RewardsOf(*m_Data)) {
    if (reward.field1 == ITEM_ID::MONEY) coins += reward.field2;
  }
  const std::int64_t held = PlayerInfo::Instance().Money();
  // Holding 900 with 200 to come is refused at a limit of 1000; reaching exactly 1000 passes.
  // Rewards other than money are not checked.
  if (held + coins > TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY)) {
    ShowPrompt(kCoinStoreFull);
    return;
  }
  GGameClientMessages::AskGetReward_Level(m_Data->index);
}

}  // namespace drossmere
