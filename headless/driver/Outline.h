#pragma once

#include <span>
#include <string>

#include "host/Object.h"

// What is on screen, as text. A picture reads <name>, a bar |####......| and a control [3], or [ ]
// while it cannot be used. Colours are label tags. A counting number or bar shows where it will
// end.

namespace drossmere::headless {

/// All that is visible under a root. `controls` are the usable ones, numbered from 1.
std::string Outline(Object root, std::span<const Object> controls);

/// Only the usable controls under a root, each with a few words; empty when there are none.
std::string ControlList(Object root, std::span<const Object> controls);

}  // namespace drossmere::headless
