#pragma once

#include <string_view>

#include "host/Widgets.h"

namespace drossmere {

enum class TweenKind { Position, Scale, Color, Alpha, Number, Slider, Animation, Angle };
enum class TweenMethod { Linear = 0, EaseIn = 1, EaseOut = 2 };
enum class TweenStyle { Once = 0, Loop = 1, PingPong = 2 };

/// A handle to an object's running tween of one kind. A tween starts from the value that the object
/// has, replaces the object's earlier tween of its kind and ends with the object.
class Tween {
 public:
  Tween(Object object, TweenKind kind) : m_Object(object), m_Kind(kind) {}

  Tween SetDelay(double seconds) const;
  Tween SetTweenMethod(TweenMethod method) const;
  Tween SetTweenStyle(TweenStyle style) const;
  /// Runs when the tween reaches its end, and not when it is replaced or stopped.
  Tween OnFinished(Action action) const;
  /// Leaves the value where it is.
  void Stop() const;

 private:
  Object m_Object;
  TweenKind m_Kind;
};

namespace Util {

Tween TweenPositionBegin(Object object, double seconds, Vector3 localPosition);
Tween UtilTweenScale(Object object, double seconds, Vector3 localScale);
Tween UtilTweenColor(Object object, double seconds, Color color);
Tween UtilTweenAlpha(Object object, double seconds, double alpha);
/// Plays a clip, or without a name the object's own animation.
Tween PlayAnimation(Object object, std::string_view clip = {});

}  // namespace Util

/// Counts a label from the whole number that it shows to another.
Tween TweenNumber(Label label, double seconds, int number);
Tween TweenSlider(Slider slider, double seconds, double value);
/// Turns an object about its z axis through every degree from one angle to the other, however many
/// turns that makes.
Tween TweenAngle(Object object, double seconds, double fromDegrees, double toDegrees);

}  // namespace drossmere
