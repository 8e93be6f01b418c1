#pragma once

#include <string>

namespace drossmere {

/// The analytics events of a player's first minutes.
enum class ONE_LEVEL_EVENT { STORY1 = 1, STORY2 = 2, STORY3 = 3 };

/// The bridge to the device and its app store.
namespace Platform {

int GetPlatform();
std::string GetPackageName();
/// Whether this is an App Store build.
bool IsAppStor();
/// Whether this is a build for the 360 store.
bool IsQ360();
void OnEvent(ONE_LEVEL_EVENT event);

}  // namespace Platform

}  // namespace drossmere
