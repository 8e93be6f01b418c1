/*
 * Reads, moves and clears the account details kept on the device.
 */
#include "UI/LoginScene/StoredAccount.h"

#include "host/StateStorage.h"

namespace drossmere {

std::string StoredAccount::Name() { return StateStorage::LoadPublicString(kNameKey); }

std::string StoredAccount::Password() {
  // A plain copy takes precedence over a protected one; with neither, the result is empty.
  if (!StateStorage::HasPublicData(kPasswordKey)) {
    return StateStorage::LoadProtectedString(kPasswordKey).value_or("");
  }
  std::string password = StateStorage::LoadPublicString(kPasswordKey);
  // If the protected write fails, the plain copy stays and the next call tries the move again.
  SavePassword(password);
  return password;
}

void StoredAccount::SavePassword(const std::string& password) {
  if (StateStorage::SaveProtectedData(kPasswordKey, password)) {
    StateStorage::DeletePublicData(kPasswordKey);
  }
}

void StoredAccount::Clear() {
  StateStorage::DeletePublicData(kNameKey);
  StateStorage::DeletePublicData(kPasswordKey);
  // Both copies must go, as Password would return whichever is left.
  StateStorage::DeleteProtectedData(kPasswordKey);
}

}  // namespace drossmere
