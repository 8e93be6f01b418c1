#pragma once

#include <string_view>

#include "host/Object.h"

namespace drossmere::headless {

/// Builds a layout under `parent`, or as a root. An unknown one is a fault that names `user`.
Object BuildLayout(std::string_view layout, Object parent, std::string_view user);

/// Reports that a text or a prompt is unknown, naming the screen on top.
void FaultOnTopScreen(std::string_view what);

}  // namespace drossmere::headless
