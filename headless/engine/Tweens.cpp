/*
 * Changes a property of a scene object bit by bit over time. The functions at the end hand a start
 * and a target to the running list, and each `Step` works out the share of time gone and writes
 * the value between them. A handle names an object and a kind, so its setters look the entry up
 * again and do nothing once it is over. Beginning a tween stops the live one of the same object
 * and kind. A stopped or finished entry is emptied where it stands, and `Step` erases it after its
 * loop.
 */
#include "headless/engine/Tweens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "headless/Client.h"

namespace drossmere {

namespace headless {
namespace {

using Value = RunningTween::Value;

/// How far from `from` to `to` the tween is after that long.
double Progress(const RunningTween& tween, Milliseconds elapsed) {
  // `Begin` makes the duration at least 1, so nothing is divided by zero here.
  double share = static_cast<double>(elapsed) / static_cast<double>(tween.duration);
  switch (tween.style) {
    case TweenStyle::Once:
      share = std::min(share, 1.0);
      break;
    case TweenStyle::Loop:
      share = std::fmod(share, 1);
      break;
    case TweenStyle::PingPong:
      // Goes there and back in two durations: with a duration of 200, an elapsed 100 gives 0.5,
      // 200 gives 1, and 300 gives 1 - |1.5 - 1| = 0.5 again.
      share = 1 - std::abs(std::fmod(share, 2) - 1);
      break;
  }
  // Both curves keep 0 and 1 in place; halfway, easing in gives 0.25 and easing out 0.75.
  if (tween.method == TweenMethod::EaseIn) return share * share;
  if (tween.method == TweenMethod::EaseOut) return share * (2 - share);
  return share;
}

void Apply(const RunningTween& tween, double progress) {
  const auto part = [&](std::size_t index) {
    return std::lerp(tween.from[index], tween.to[index], progress);
  };
  const Object object = tween.object;
  switch (tween.kind) {
    case TweenKind::Position:
      return object.SetLocalPosition({part(0), part(1), part(2)});
    case TweenKind::Scale:
      return object.SetLocalScale({part(0), part(1), part(2)});
    case TweenKind::Color:
      return object.SetColor({part(0), part(1), part(2), part(3)});
    case TweenKind::Alpha:
      return object.SetAlpha(part(0));
    case TweenKind::Number:
      return object.GetComponent<Label>().SetLabelText(std::llround(part(0)));
    case TweenKind::Slider:
      return object.GetComponent<Slider>().SetValue(part(0));
    case TweenKind::Angle:
      return object.SetLocalEulerAngles({0, 0, part(0)});
    case TweenKind::Animation:
      // Nothing is set for an animation; its entry only keeps the time and runs its callback.
      return;
  }
}

Value ValueOf(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
Value ValueOf(Color color) { return {color.r, color.g, color.b, color.a}; }

Color ColorOf(Object object) {
  const Node* const node = Host().tree.Find(object);
  return node ? node->look.color : kWhite;
}

Tween Begin(Object object, TweenKind kind, double seconds, Value from, Value to) {
  return Host().tweens.Begin({.object = object, .kind = kind, .from = from, .to = to}, seconds);
}

}  // namespace

Tween Tweens::Begin(RunningTween tween, double seconds) {
  const Tween handle(tween.object, tween.kind);
  if (!tween.object) return handle;
  // Must come before the push: with no earlier tween, a later `Stop` would find the new entry and
  // end it.
  handle.Stop();
  tween.start = Host().clock.Now();
  tween.duration = std::max<Milliseconds>(1, ToMilliseconds(seconds));
  m_Running.push_back(std::move(tween));
  return handle;
}

RunningTween* Tweens::Find(Object object, TweenKind kind) {
  // Ended entries hold an empty object too, so an empty handle could match one of them.
  if (!object) return nullptr;
  const auto found = std::find_if(m_Running.begin(), m_Running.end(), [&](const auto& tween) {
    return tween.object == object && tween.kind == kind;
  });
  // Points into the list, so it holds only until the next `Begin` or `Step`.
  return found == m_Running.end() ? nullptr : &*found;
}

std::optional<Milliseconds> Tweens::NextEnd() const {
  std::optional<Milliseconds> end;
  for (const RunningTween& tween : m_Running) {
    if (!tween.object || tween.style != TweenStyle::Once) continue;
    // A start of 1000, a delay of 200 and a duration of 500 give 1700, the first moment at which
    // `Step` can finish the tween.
    const Milliseconds own = tween.start + tween.delay + tween.duration;
    end = end ? std::min(*end, own) : own;
  }
  return end;
}

void Tweens::Step() {
  // By index, because an end may begin further tweens; those wait for the next frame.
  for (std::size_t i = 0, count = m_Running.size(); i < count; ++i) {
    RunningTween& tween = m_Running[i];
    const Milliseconds elapsed = Host().clock.Now() - tween.start - tween.delay;
    if (!tween.object || elapsed <= 0) continue;
    Apply(tween, Progress(tween, elapsed));
    if (tween.style != TweenStyle::Once || elapsed < tween.duration) continue;
    // Emptied before the callback runs, since that may begin a tween and so move the list's
    // storage: `tween` must not be touched afterwards. The callback is moved out of the entry for
    // the same reason.
    tween.object = {};
    if (const Action onFinished = std::move(tween.onFinished)) onFinished();
  }
  std::erase_if(m_Running, [](const RunningTween& tween) { return !tween.object; });
}

}  // namespace headless

using namespace headless;

Tween Tween::SetDelay(double seconds) const {
  if (auto* tween = Host().tweens.Find(m_Object, m_Kind)) {
    tween->delay = std::max<Milliseconds>(0, ToMilliseconds(seconds));
  }
  return *this;
}

Tween Tween::SetTweenMethod(TweenMethod method) const {
  if (auto* tween = Host().tweens.Find(m_Object, m_Kind)) tween->method = method;
  return *this;
}

Tween Tween::SetTweenStyle(TweenStyle style) const {
  if (auto* tween = Host().tweens.Find(m_Object, m_Kind)) tween->style = style;
  return *this;
}

Tween Tween::OnFinished(Action action) const {
  if (auto* tween = Host().tweens.Find(m_Object, m_Kind)) tween->onFinished = std::move(action);
  return *this;
}

void Tween::Stop() const {
  // The property stays at its last value and `onFinished` does not run.
  if (auto* tween = Host().tweens.Find(m_Object, m_Kind)) tween->object = {};
}

Tween Util::TweenPositionBegin(Object object, double seconds, Vector3 localPosition) {
  return Begin(object, TweenKind::Position, seconds, ValueOf(object.GetLocalPosition()),
               ValueOf(localPosition));
}

Tween Util::UtilTweenScale(Object object, double seconds, Vector3 localScale) {
  return Begin(object, TweenKind::Scale, seconds, ValueOf(object.GetLocalScale()),
               ValueOf(localScale));
}

Tween Util::UtilTweenColor(Object object, double seconds, Color color) {
  return Begin(object, TweenKind::Color, seconds, ValueOf(ColorOf(object)), ValueOf(color));
}

Tween Util::UtilTweenAlpha(Object object, double seconds, double alpha) {
  return Begin(object, TweenKind::Alpha, seconds, {ColorOf(object).a}, {alpha});
}

Tween TweenNumber(Label label, double seconds, int number) {
  double shown = 0;
  if (const auto* state = Host().tree.Widget<LabelState>(label)) {
    // Takes the number that the text starts with: "120/300" gives 120. Text that starts with none
    // leaves 0.
    std::from_chars(state->text.data(), state->text.data() + state->text.size(), shown);
  }
  return Begin(label, TweenKind::Number, seconds, {shown}, {static_cast<double>(number)});
}

Tween TweenAngle(Object object, double seconds, double fromDegrees, double toDegrees) {
  return Begin(object, TweenKind::Angle, seconds, {fromDegrees}, {toDegrees});
}

Tween TweenSlider(Slider slider, double seconds, double value) {
  const auto* state = Host().tree.Widget<SliderState>(slider);
  return Begin(slider, TweenKind::Slider, seconds, {state ? state->value : 0}, {value});
}

}  // namespace drossmere
