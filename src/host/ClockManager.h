#pragma once

#include "host/Object.h"

namespace drossmere {

/// One-shot timers, which cannot be cancelled. Screens use them through Config/Globals.h.
namespace ClockManager {

void addTimeCallBack_lua(double seconds, Action action);
/// Game time runs faster while a battle is sped up.
void addGameTimeCallBack_lua(double seconds, Action action);

}  // namespace ClockManager

namespace Time {

/// Seconds of real time from the client's start to this frame.
double time();
/// Seconds of real time from the frame before to this one.
double deltaTime();

}  // namespace Time

}  // namespace drossmere
