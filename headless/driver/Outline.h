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

/// What each visible widget under a root shows by itself, one text a line, without the layout of
/// the outline: enough to read what is shown, at a fraction of the cost.
std::string ShownTexts(Object root);

/// Only the usable controls under a root, each with a few words; empty when there are none.
std::string ControlList(Object root, std::span<const Object> controls);

}  // namespace drossmere::headless
