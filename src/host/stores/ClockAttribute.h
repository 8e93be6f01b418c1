#pragma once

#include <string>

#include "Enum/COUNT_DOWN_TYPE.h"
#include "host/Object.h"
#include "host/TimeCallBack.h"
#include "host/Widgets.h"

namespace drossmere {

/// The host's numbered cooldowns, such as those between two requests for legion help.
namespace ClockAttribute {

/// The clock's countdown; null while the host has none.
const TimeCallBack* GetTimeCallBack(int clockId);
/// Keeps `label` on the time left of the clock, and on `overText` while the clock is absent or
/// over.
void RelevanceLabelAndClock(Label label, int clockId, COUNT_DOWN_TYPE style,
                            const std::string& overText);
/// Runs `onEnd` each time the clock ends, until `owner` is gone. A later call for the same clock
/// and owner replaces it.
void AddClockFunction(int clockId, Object owner, Action onEnd);

}  // namespace ClockAttribute

/// Whether a clock lets its request be sent again: it is absent or over.
inline bool IsClockFree(int clockId) {
  const TimeCallBack* const clock = ClockAttribute::GetTimeCallBack(clockId);
  return !clock || clock->IsOver();
}

}  // namespace drossmere
