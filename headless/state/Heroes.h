#pragma once

#include "host/stores/DataHero.h"

namespace drossmere::headless {

/// The fighting value of a hero's figures, with its equipment.
int FightingOf(const PlayerHeroInfo& hero);
/// Works out a hero's fighting value again, after a change of growth or equipment.
void RefreshFighting(PlayerHeroInfo& hero);
/// Adds a hero to those the player owns.
HeroRef AddHero(int tableId);

}  // namespace drossmere::headless
