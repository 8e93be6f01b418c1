#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace drossmere::TimeUtil {

/// The server's time. In the pattern "MMM" is the month's short name, "dd" the day, "HH" the hour
/// and "mm" the minute.
std::string GetTime(std::string_view pattern);
/// Milliseconds until the server's next midnight.
double GetZeroTime();

/// The day and the minute of a time stamp in seconds since 1970: "2024-03-09 14:05".
std::string GetDateString(std::int64_t time);

}  // namespace drossmere::TimeUtil
