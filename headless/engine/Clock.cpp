/*
 * Keeps work that waits for a frame, for real time, for game time or for a countdown to end.
 * `Tick` and `Skip` only move the counters; the actions run when `RunDeferred`, `RunTimers` or
 * `RunWatches` is called. `NextDueFrame` tells how far the clock can skip before something falls
 * due. The host classes at the end pass their calls to the current `Host()`'s clock.
 */
#include "headless/engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "headless/Client.h"
#include "host/ClockManager.h"
#include "host/QFGame.h"

namespace drossmere {

namespace headless {
namespace {

/// At least a moment, so that a timer which renews itself cannot hold up its frame.
Milliseconds Delay(double seconds) { return std::max<Milliseconds>(1, ToMilliseconds(seconds)); }

}  // namespace

Milliseconds ToMilliseconds(double seconds) { return std::llround(seconds * 1000); }

void Clock::Tick() {
  ++m_Frame;
  m_GameTime += kFrame * gameSpeed;
}

// Reaches the same counters as that many ticks at the present speed, but runs nothing on the way.
void Clock::Skip(std::int64_t frames) {
  m_Frame += frames;
  m_GameTime += kFrame * gameSpeed * frames;
}

// Never earlier than the next frame, even for overdue work, and empty when nothing can fall due.
std::optional<std::int64_t> Clock::NextDueFrame() const {
  const std::int64_t next = m_Frame + 1;
  std::optional<std::int64_t> due;
  const auto consider = [&due, next](std::int64_t frame) {
    due = std::max(next, due ? std::min(*due, frame) : frame);
  };
  if (!m_Deferred.empty()) consider(m_Deferred.begin()->first);
  if (!m_RealTimers.empty()) consider(FrameAt(m_RealTimers.begin()->first));
  // Game time stands still, or runs back, at a speed below 1: its timers wait for a faster one.
  if (!m_GameTimers.empty() && gameSpeed > 0) {
    const Milliseconds step = kFrame * gameSpeed;
    const Milliseconds left = m_GameTimers.begin()->first - m_GameTime;
    // Rounds up to whole frames: with 50 ms left and steps of 20 ms, the timer is due in 3 frames.
    consider(m_Frame + (left <= 0 ? 0 : (left + step - 1) / step));
  }
  // A countdown can be restarted or shut down while it is watched, so its end is read afresh each
  // time.
  for (const Watch& watch : m_Watches) consider(FrameAt(watch.countdown.EndsAt()));
  return due;
}

// Waits at least one frame, so an action that defers itself cannot keep `RunDeferred` going.
void Clock::Defer(int frames, Action action) {
  m_Deferred.emplace(m_Frame + std::max(frames, 1), std::move(action));
}

void Clock::AfterRealTime(double seconds, Action action) {
  m_RealTimers.emplace(Now() + Delay(seconds), std::move(action));
}

// At speed 2, a delay passes in half as many frames as at speed 1.
void Clock::AfterGameTime(double seconds, Action action) {
  m_GameTimers.emplace(m_GameTime + Delay(seconds), std::move(action));
}

void Clock::WhenOver(TimeCallBack countdown, Action action) {
  m_Watches.push_back({std::move(countdown), std::move(action)});
}

void Clock::RunDue(Schedule& schedule, std::int64_t now) {
  while (!schedule.empty() && schedule.begin()->first <= now) {
    // The entry leaves the schedule before its action runs, so the action may add entries or drop
    // them all. The extracted node keeps the action alive during the call.
    schedule.extract(schedule.begin()).mapped()();
  }
}

void Clock::RunDeferred() { RunDue(m_Deferred, m_Frame); }

void Clock::RunTimers() {
  RunDue(m_RealTimers, Now());
  RunDue(m_GameTimers, m_GameTime);
}

bool Clock::IsWatchDue() const {
  return std::any_of(m_Watches.begin(), m_Watches.end(),
                     [](const Watch& watch) { return watch.countdown.IsOver(); });
}

void Clock::RunWatches() {
  // A watch that an action adds waits for the next frame.
  std::ptrdiff_t next = 0;
  for (auto left = m_Watches.size(); left > 0; --left) {
    // Found anew by index, since an action may add a watch and move the vector's storage.
    const auto watch = m_Watches.begin() + next;
    if (!watch->countdown.IsOver()) {
      ++next;
      continue;
    }
    const Action action = std::move(watch->action);
    // Erased before the action runs. `next` stays, as the following watch has moved into this
    // place.
    m_Watches.erase(watch);
    action();
  }
}

std::size_t Clock::CountLayerWork() const {
  return m_Deferred.size() + m_RealTimers.size() + m_GameTimers.size();
}

// Watches are neither dropped here nor counted in `CountLayerWork`.
void Clock::DropLayerWork() {
  m_Deferred.clear();
  m_RealTimers.clear();
  m_GameTimers.clear();
}

}  // namespace headless

using headless::Host;

void QFGame::MainLooper(int frames, Action action) {
  Host().clock.Defer(frames, std::move(action));
}

void ClockManager::addTimeCallBack_lua(double seconds, Action action) {
  Host().clock.AfterRealTime(seconds, std::move(action));
}

void ClockManager::addGameTimeCallBack_lua(double seconds, Action action) {
  Host().clock.AfterGameTime(seconds, std::move(action));
}

double Time::time() { return headless::ToSeconds(Host().clock.Now()); }

// The fixed length of a frame, whatever the game speed.
double Time::deltaTime() { return headless::ToSeconds(headless::kFrame); }

// Shared by the copies of a countdown, so the clock's watch sees a later `Start` or `Shutdown`.
// This is also why const methods can change it.
struct TimeCallBack::State {
  headless::Milliseconds end = 0;
  headless::Milliseconds duration = 0;
};

TimeCallBack::TimeCallBack() : m_State(std::make_shared<State>()) {}

bool TimeCallBack::IsOver() const { return m_State->end <= Host().clock.Now(); }

double TimeCallBack::SurplusTime() const {
  return IsOver() ? 0 : headless::ToSeconds(m_State->end - Host().clock.Now());
}

// An end of 0 makes the countdown over at once, so an action watching it falls due. The duration
// is kept.
void TimeCallBack::Shutdown() const { m_State->end = 0; }

void TimeCallBack::Start(double seconds) const {
  m_State->duration = headless::ToMilliseconds(seconds);
  m_State->end = Host().clock.Now() + m_State->duration;
}

double TimeCallBack::Duration() const { return headless::ToSeconds(m_State->duration); }

std::int64_t TimeCallBack::EndsAt() const { return m_State->end; }

}  // namespace drossmere
