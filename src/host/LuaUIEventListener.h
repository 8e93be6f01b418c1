#pragma once

#include <functional>

#include "host/Object.h"

/// Touches on an object: press, release, then click, with no bubbling to its parents. A new
/// listener replaces the one of its kind, and all end with the object.
namespace drossmere::LuaUIEventListener {

void onClick(Object object, Action listener);
/// Told true at the press and false at the release, which arrives even if the object is hidden by
/// then.
void onPress(Object object, std::function<void(bool pressed)> listener);
/// Told each step of a drag.
void OnDrag(Object object, std::function<void(double x, double y)> listener);

}  // namespace drossmere::LuaUIEventListener
