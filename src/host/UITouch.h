#pragma once

/// Switches the host's touch gestures off and on. Controls take input either way.
namespace drossmere::UITouch {

void OnCloseTouch();
void OnOpenTouch();

}  // namespace drossmere::UITouch
