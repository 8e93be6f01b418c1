#pragma once

#include <string>

#include "host/Fields.h"
#include "host/HostStore.h"

namespace drossmere {

/// A share through the App Store build's own sheet.
struct SheetShare {
  std::string type;
  std::string title = {};
  std::string image = {};
  std::string description = {};
  std::string content = {};
  std::string url = {};
  std::string site = {};
  std::string siteUrl = {};
};

/// A link posted to the social network.
struct LinkShare {
  std::string link;
  std::string name;
  std::string caption;
  std::string description;
};

/// An invitation into the game, sent to the player's friends on the social network.
struct AppRequest {
  std::string message;
};

/// The account that the player is signed in with. The host reports how each operation ends.
struct AccountInfo : HostStore<AccountInfo> {
  /// Signs in with a platform account, in place of this one.
  static void Login();
  /// Ties a guest's progress to a platform account.
  static void Bind();
  static void Share(const SheetShare& share);
  static void Share(const LinkShare& share);
  static void FaceBookAppRequest(const AppRequest& request);

  bool IsPasser = true;   ///< A guest, with no platform account yet.
  std::string Account;    ///< The platform account's name.
  bool IsFBHead = false;  ///< The head picture comes from the social network.
};
FIELDS(AccountInfo, IsPasser, Account, IsFBHead);

}  // namespace drossmere
