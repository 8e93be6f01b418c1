#pragma once

#include <string_view>

#include "host/Widgets.h"
#include "host/stores/DataSeekHelp.h"

namespace drossmere {

/// The tab that a help row belongs to; a row of none ignores clicks.
enum class HelpTab { None, Speed, Money, Corps };

/// What every coin answer needs the player to hold, one request or all of them.
inline constexpr int kCoinsPerAnswer = 1000;
inline constexpr Color kHelpGrey{0.78, 0.78, 0.78};

bool HoldsCoinsToGive();

/// Rebuilds a tab's rows under `tab` from the requests, and lets it scroll only beyond three.
void FillHelpTab(Object tab, HelpTab kind, const HelpRequests& requests);

/// Drops the requests of a tab, from the host's list and from the rows under `tab`, and tells the
/// city's help button.
void ClearHelpTab(Object tab, HelpTab kind);

}  // namespace drossmere
