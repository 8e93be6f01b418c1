#pragma once

#include <string_view>

/// Messages for developers; players never see them.
namespace drossmere::logger {

void info(std::string_view message);
void warn(std::string_view message);
void error(std::string_view message);

}  // namespace drossmere::logger
