#pragma once

namespace drossmere::headless {

/// After a change of a hero's equipment: its fighting value, and the hero screen if it is open.
void RefreshHeroes();

}  // namespace drossmere::headless
