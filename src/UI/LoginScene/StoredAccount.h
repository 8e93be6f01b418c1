#pragma once

#include <string>
#include <string_view>

/// The account that the device remembers. Its password belongs in the protected storage only.
namespace drossmere::StoredAccount {

inline constexpr std::string_view kNameKey = "__UserName";
inline constexpr std::string_view kPasswordKey = "__Password";

std::string Name();
/// One that an older client left in plain storage is moved to the protected storage on the way.
std::string Password();
/// Removes a plain copy, but only once the protected write has succeeded.
void SavePassword(const std::string& password);
void Clear();

}  // namespace drossmere::StoredAccount
