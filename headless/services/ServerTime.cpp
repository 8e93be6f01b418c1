/*
 * Tells the time as a fixed start plus the milliseconds of the client's clock, and formats dates.
 * GetZeroTime and GetTime read that clock, while GetDateString formats the Unix seconds it is
 * given. No time zone is applied.
 */
#include <array>
#include <chrono>
#include <utility>

#include "headless/Client.h"
#include "host/TimeUtil.h"

namespace drossmere {

namespace {

// Every run starts at the same moment, so that its output can be compared with another's.
constexpr auto kStart = std::chrono::sys_days{std::chrono::year{2024} / std::chrono::March / 9} +
                        std::chrono::hours{14} + std::chrono::minutes{5};

auto Now() { return kStart + std::chrono::milliseconds(headless::Host().clock.Now()); }

}  // namespace

double TimeUtil::GetZeroTime() {
  using namespace std::chrono;
  const auto now = Now();
  // At the start, 14:05, midnight is 9 h 55 min away, which gives 35700000. Exactly at midnight
  // the result is a full day, 86400000, and not zero.
  return static_cast<double>(duration_cast<milliseconds>(floor<days>(now) + days{1} - now).count());
}

std::string TimeUtil::GetTime(std::string_view pattern) {
  using namespace std::chrono;
  constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto now = Now();
  const year_month_day date{floor<days>(now)};
  const hh_mm_ss time{now - floor<days>(now)};
  const std::pair<std::string_view, std::string> fields[]{
      {"MMM", kMonths[static_cast<unsigned>(date.month()) - 1]},
      {"dd", ZeroPadded(static_cast<unsigned>(date.day()), 2)},
      {"HH", ZeroPadded(time.hours().count(), 2)},
      {"mm", ZeroPadded(time.minutes().count(), 2)},
  };

  std::string text(pattern);
  // Each field is replaced once, where it first occurs: at the start "dd MMM HH:mm" becomes "09
  // Mar 14:05". Other letters stay as they are.
  for (const auto& [field, value] : fields) {
    const std::size_t at = text.find(field);
    if (at != text.npos) text.replace(at, field.size(), value);
  }
  return text;
}

std::string TimeUtil::GetDateString(std::int64_t time) {
  using namespace std::chrono;
  const sys_seconds moment{seconds(time)};
  // Rounds down rather than towards zero, so times before 1970 work too: -60 gives "1969-12-31
  // 23:59".
  const year_month_day date{floor<days>(moment)};
  const hh_mm_ss clock{moment - floor<days>(moment)};
  return Join(static_cast<int>(date.year()), "-",
              ZeroPadded(static_cast<unsigned>(date.month()), 2), "-",
              ZeroPadded(static_cast<unsigned>(date.day()), 2), " ",
              ZeroPadded(clock.hours().count(), 2), ":", ZeroPadded(clock.minutes().count(), 2));
}

}  // namespace drossmere
