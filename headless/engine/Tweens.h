#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "headless/engine/Clock.h"
#include "host/Tween.h"

namespace drossmere::headless {

struct RunningTween {
  /// A position, a scale or a colour; a single number stands first.
  using Value = std::array<double, 4>;

  Object object;  ///< Emptied when the tween is over.
  TweenKind kind = TweenKind::Position;
  Value from{};
  Value to{};
  std::string clip{};  ///< Of an animation.
  Milliseconds start = 0;
  Milliseconds duration = 0;
  Milliseconds delay = 0;
  TweenMethod method = TweenMethod::Linear;
  TweenStyle style = TweenStyle::Once;
  Action onFinished{};
};

/// The tweens and animations that are running.
class Tweens {
 public:
  /// Replaces the object's tween of that kind.
  Tween Begin(RunningTween tween, double seconds);
  /// Null when the object has none of that kind.
  RunningTween* Find(Object object, TweenKind kind);
  void Step();
  std::size_t Count() const { return m_Running.size(); }
  /// The moment at which the first tween that runs once comes to its end, if any runs. Until
  /// then a tween's frame only sets what the time alone decides.
  std::optional<Milliseconds> NextEnd() const;

 private:
  std::vector<RunningTween> m_Running;
};

}  // namespace drossmere::headless
