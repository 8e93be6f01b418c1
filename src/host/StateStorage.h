#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small values kept on the device.
namespace drossmere::StateStorage {

bool HasPublicData(std::string_view key);
/// Empty when nothing is stored.
std::string LoadPublicString(std::string_view key);
void SavePublicData(std::string_view key, const std::string& text);
/// Reads back as "True" or "False".
void SavePublicData(std::string_view key, bool flag);
/// A literal would be taken for a flag.
void SavePublicData(std::string_view key, const char* text) = delete;
void DeletePublicData(std::string_view key);

// The device's protected credential storage.

std::optional<std::string> LoadProtectedString(std::string_view key);
/// False when the device refused the write.
[[nodiscard]] bool SaveProtectedData(std::string_view key, const std::string& secret);
void DeleteProtectedData(std::string_view key);

}  // namespace drossmere::StateStorage
