#pragma once

#include <functional>
#include <map>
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

/// The phone that the client runs on. Nothing of it is kept between runs.
struct Device {
  using Storage = std::map<std::string, std::string, std::less<>>;

  Storage publicData;
  Storage protectedData;
  std::string language = "EN";  ///< Only remembered: the sample texts are all English.
  bool refusesProtectedWrites = false;
  bool exited = false;
};

/// Journals a call to the device or to an outside service.
void CallPlatform(std::string call);

}  // namespace drossmere::headless
