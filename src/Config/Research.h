#pragma once

#include "host/Widgets.h"
#include "host/stores/BuildStore.h"

// What the institute and the tech building have in common.

namespace drossmere {

/// What a research asks of the player, after buffs.
struct ResearchNeeds {
  int playerLevel = 0;
  int coins = 0;
  int rare = 0;
};

/// Whether the player meets the needs; the host tells them the first that they do not. Only bought
/// coins lead on, to `afterBuyingCoins`.
bool CheckResearchNeeds(const ResearchNeeds& needs, Action afterBuyingCoins);

/// What is left of a duration once the building has taken its bonus off; unrounded, and at least 0.
double AfterTimeBonus(const BuildingInfo& building, int seconds);

/// Fills a row's marker of the player level that it needs, which shows until that is reached.
void ShowLevelNeeded(Object row, int playerLevel);

/// Adds a cell to a row's costs. Its amount is red when the player holds less.
void AddCostCell(Grid costs, Object cellTemplate, int itemId, int amount);

}  // namespace drossmere
