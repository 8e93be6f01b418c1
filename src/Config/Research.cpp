/*
 * Holds the checks, times and cost cells that research screens share. Each function reads the
 * player's or the building's current state when it is called, so a row shown earlier does not
 * follow later changes.
 */
#include "Config/Research.h"

#include <algorithm>
#include <utility>

#include "Config/ItemAward.h"
#include "Config/Rows.h"
#include "host/Common.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

/// 100 %, in the hundredths of a percent that a time bonus is given in.
constexpr double kWhole = 10000;

}  // namespace

bool CheckResearchNeeds(const ResearchNeeds& needs, Action afterBuyingCoins) {
  if (!Util::CheckPlayerLv(needs.playerLevel)) return false;
  if (!Util::CheckItem(ITEM_ID::RARE, needs.rare)) return false;
  // Coins come last, so the callback is only set once level and rare items suffice.
  if (!Util::CheckItem(ITEM_ID::MONEY, needs.coins)) {
    Util::SetCheckCallBack(std::move(afterBuyingCoins));
    return false;
  }
  return true;
}

double AfterTimeBonus(const BuildingInfo& building, int seconds) {
  const BuildingLevelRow* level = building.DataBase();
  if (!level) return seconds;
  const double bonus = TABLE::ValueOr(level->Timer, 0);
  const bool isShare = level->TimerType == 0;
  // A share of 2500 turns 3600 seconds into 2700; a flat bonus of 5000 would go below zero and
  // gives 0.
  return std::max(0.0, isShare ? seconds * (kWhole - bonus) / kWhole : seconds - bonus);
}

void ShowLevelNeeded(Object row, int playerLevel) {
  const Object marker = row.FindChild("NeedPlayerLv");
  marker.SetActive(playerLevel > PlayerInfo::Instance().Level);
  marker.FindChild<Label>("Level").SetLabelText(Join("Lv.", playerLevel));
}

void AddCostCell(Grid costs, Object cellTemplate, int itemId, int amount) {
  const auto cell = AddRow<ItemAward>(costs, cellTemplate);
  // Must precede the amount, whose colour is decided when it is drawn.
  cell->EnableColor();
  cell->SetByItemID(itemId, amount);
}

}  // namespace drossmere
