#pragma once

#include <functional>
#include <map>
#include <string>

namespace drossmere::headless {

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
