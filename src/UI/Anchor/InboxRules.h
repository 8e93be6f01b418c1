#pragma once

#include <cstdint>
#include <string>

#include "host/Widgets.h"

namespace drossmere {

/// The name of a report's or a mail's row. Grids sort by name, so the newest record, whose id is
/// the largest, comes first.
std::string InboxRowName(std::int64_t id);

/// Shows a gain or a loss: the mark is set for a gain, and the number is the amount without its
/// sign. Nothing won counts as a loss.
void ShowChange(Checkbox mark, Label amount, std::int64_t change);

}  // namespace drossmere
