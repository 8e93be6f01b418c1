#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "host/Object.h"
#include "host/TimeCallBack.h"

namespace drossmere::headless {

/// Time is counted in whole milliseconds, so that every run gives the same frames.
using Milliseconds = std::int64_t;

inline constexpr Milliseconds kFrame = 20;

/// The first frame whose moment is `time` or later.
constexpr std::int64_t FrameAt(Milliseconds time) {
  return time <= 0 ? 0 : (time + kFrame - 1) / kFrame;
}

Milliseconds ToMilliseconds(double seconds);
constexpr double ToSeconds(Milliseconds time) { return static_cast<double>(time) / 1000; }

/// Frames, real time and game time, and the work that waits for them.
class Clock {
 public:
  void Tick();
  /// Lets that many frames pass at once, as ticks in which nothing falls due.
  void Skip(std::int64_t frames);
  std::int64_t Frame() const { return m_Frame; }
  Milliseconds Now() const { return m_Frame * kFrame; }

  void Defer(int frames, Action action);
  void AfterRealTime(double seconds, Action action);
  void AfterGameTime(double seconds, Action action);
  /// The host's own way to wait: `action` runs once the countdown is over, and outlives a restart.
  void WhenOver(TimeCallBack countdown, Action action);

  void RunDeferred();
  void RunTimers();
  /// Whether a countdown that `WhenOver` watches is over, so that `RunWatches` would act.
  bool IsWatchDue() const;
  void RunWatches();
  bool HasDeferred() const { return !m_Deferred.empty(); }
  /// The first frame after this one at which a deferred call, a timer or a watch falls due, if
  /// any does.
  std::optional<std::int64_t> NextDueFrame() const;
  /// The deferred calls and timers that wait.
  std::size_t CountLayerWork() const;
  void DropLayerWork();

  /// How many times faster than real time game time runs.
  int gameSpeed = 1;

 private:
  /// By the moment that they are due; those due together keep their order.
  using Schedule = std::multimap<std::int64_t, Action>;

  struct Watch {
    TimeCallBack countdown;
    Action action;
  };

  static void RunDue(Schedule& schedule, std::int64_t now);

  std::int64_t m_Frame = 0;
  Milliseconds m_GameTime = 0;
  Schedule m_Deferred;
  Schedule m_RealTimers;
  Schedule m_GameTimers;
  std::vector<Watch> m_Watches;
};

}  // namespace drossmere::headless
