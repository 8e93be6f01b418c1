#pragma once

#include <string_view>

#include "host/Object.h"

/// Delivers input to one object. Whether its window is covered is the caller's to check.
namespace drossmere::headless::Touch {

/// Whether a tap or typing is meant for the object.
bool IsControl(Object object);
/// Whether the object does something with a drag.
bool IsDraggable(Object object);
/// Whether the object is visible and not disabled.
bool IsEnabled(Object object);

void Press(Object object, bool pressed);
void Click(Object object);
void Drag(Object object, double x, double y);
/// Replaces a field's text, as far as its limit and its guard allow.
void Type(Object field, std::string_view text);

}  // namespace drossmere::headless::Touch
