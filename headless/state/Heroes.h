#pragma once

#include "host/stores/DataHero.h"

namespace drossmere::headless {

/// The fighting value of a hero's figures, with its equipment.
int FightingOf(const PlayerHeroInfo& hero);
/// Works out a hero's fighting value again, after a change of growth or equipment.
void RefreshFighting(PlayerHeroInfo& hero);
/// Adds a hero to those the player owns, with the free medals that the player's level reaches.
HeroRef AddHero(int tableId);
/// Gives each hero the medals that cost nothing and that the player's level now reaches, as the
/// server does: the medal hall shows them open, so their records must exist.
void GrantFreeMedals();

}  // namespace drossmere::headless
