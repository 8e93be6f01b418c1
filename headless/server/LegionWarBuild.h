#pragma once

namespace drossmere::headless {

/// Waits for the legion war's running countdowns: the next action point, a beaten player's return
/// and the upgrades of the own buildings. Waiting again for what is already awaited does nothing.
void KeepWarClocks();

}  // namespace drossmere::headless
