#pragma once

namespace drossmere {

/// Runs before any screen opens: loads the host's further library, if it has one, and shuts out an
/// App Store client that is too old.
void StartUp();

/// Shows the forced-update box, which stays above everything for the rest of the run.
void ShowUpdateMessage();

}  // namespace drossmere
