#pragma once

#include <string>
#include <string_view>

#include "Enum/CHANNEL_TYPE.h"
#include "host/Fields.h"

// What was decided when the client was built, and how it runs now.

namespace drossmere {

namespace Runtimes {

CHANNEL_TYPE Channel();

}  // namespace Runtimes

namespace RuntimeUtil {

/// True in the release configuration, false in a developer's build.
bool EnableConfig();

std::string Language();
/// The texts change with the next start of the client.
void SetLanguage(std::string_view language);

}  // namespace RuntimeUtil

namespace CodeDynamicCommon {

/// Restarts the client on a later frame, with a new layer. Settings and storage stay.
void ResetGame();

}  // namespace CodeDynamicCommon

struct RuntimeConfig {
  static const RuntimeConfig& Instance();

  /// Loads a further library of the host.
  static void LoadAssembly(std::string_view name);

  bool UseDynamicAssembly = false;
  std::string AssemblyName;
};

/// The addresses of outside pages, which are settings of the build.
struct Pages {
  static const Pages& Instance();

  std::string androidStore;  ///< With {0} for the package name.
  std::string appStore;      ///< The main edition's.
  std::string appStoreDrossmere;
  std::string appStorePellicant;
  std::string appStoreOrmsgate;
  std::string forcedUpdate;
  std::string forum;
  std::string share;
};
FIELDS(Pages, androidStore, appStore, appStoreDrossmere, appStorePellicant, appStoreOrmsgate,
       forcedUpdate, forum, share);

}  // namespace drossmere
