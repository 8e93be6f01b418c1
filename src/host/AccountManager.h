#pragma once

#include <string_view>

/// Signs the player in. The host handles every outcome; nothing comes back to the screens.
namespace drossmere::AccountManager {

/// An empty address or user id means the build's own.
void Start(std::string_view address, std::string_view userId, bool withDeviceId);
void Login(std::string_view name, std::string_view password);
void Register(std::string_view name, std::string_view password);

}  // namespace drossmere::AccountManager
