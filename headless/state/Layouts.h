#pragma once

#include <string>

#include "headless/engine/Node.h"

namespace drossmere::headless {

/// Parses a layout file; `name` stands for it in errors. Throws `DataError`.
Layout ParseLayout(const std::string& xml, const std::string& name);

}  // namespace drossmere::headless
