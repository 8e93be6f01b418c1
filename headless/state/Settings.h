#pragma once

#include <string>

#include "Enum/CHANNEL_TYPE.h"
#include "host/Runtimes.h"

namespace drossmere::headless {

/// What settings.json says about the build.
struct Settings {
  std::string version = "1.5.0";
  int platform = 0;
  std::string packageName;
  CHANNEL_TYPE channel = CHANNEL_TYPE::GooglePlayDrossmere;
  bool isAppStore = false;
  bool enableConfig = true;
  bool isEditor = false;  ///< The client runs in the development editor.
  RuntimeConfig runtime;
  Pages pages;
};

}  // namespace drossmere::headless
