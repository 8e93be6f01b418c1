#include <functional>
#include <string>
#include <vector>

#include "Config/Globals.h"
#include "host/ClockManager.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using ClockTest = GameTest;

// A long wait on a still screen passes its empty frames at once; what falls due in it must still
// happen on the very frame that it would have, one frame at a time.
TEST_F(ClockTest, ALongWaitStopsOnEveryFrameThatSomethingFallsDueOn) {
  const Milliseconds start = Host().clock.Now();
  std::vector<std::string> events;
  const auto note = [&events, start](std::string what) {
    return [&events, start, what] {
      events.push_back(Join(what, " at ", Host().clock.Now() - start, " ms"));
    };
  };
  const Object holder = Util::NewGameObject("Clocked", Host().windows.VisibleRoots().front());
  const Object mover = Util::NewGameObject("Mover", holder);
  Util::TweenPositionBegin(mover, 1.25, {80, 0}).OnFinished(note("tween"));
  Util::UtilTweenAlpha(holder, 2, 0).SetTweenStyle(TweenStyle::PingPong);
  addTimeCallBack(2.01, note("timer"));
  Host().clock.gameSpeed = 3;
  addGameTimeCallBack(9, note("game timer"));
  const TimeCallBack countdown;
  countdown.Start(7.5);
  Host().clock.WhenOver(countdown, note("countdown"));
  // A timer that renews itself falls due again and again.
  int rounds = 0;
  std::function<void()> renew = [&] {
    if (++rounds < 6) addTimeCallBack(600, renew);
  };
  addTimeCallBack(600, renew);

  game.Wait(3600.5);
  EXPECT_THAT(events, ElementsAre("tween at 1260 ms", "timer at 2020 ms", "game timer at 3000 ms",
                                  "countdown at 7500 ms"));
  EXPECT_EQ(rounds, 6);
  EXPECT_EQ(Host().clock.Now() - start, 3600500);
  // Where time alone decides, the last frame shows what it would have shown anyway: the ping-pong
  // is a quarter of the way back.
  EXPECT_EQ(mover.GetLocalPosition().x, 80);
  EXPECT_DOUBLE_EQ(Host().tree.Find(holder)->look.color.a, 0.75);
}

}  // namespace

}  // namespace drossmere::headless
