#pragma once

#include <string>
#include <string_view>

namespace drossmere::TimeUtil {

/// The server's time. In the pattern "MMM" is the month's short name, "dd" the day, "HH" the hour
/// and "mm" the minute.
std::string GetTime(std::string_view pattern);
/// Milliseconds until the server's next midnight.
double GetZeroTime();

}  // namespace drossmere::TimeUtil
