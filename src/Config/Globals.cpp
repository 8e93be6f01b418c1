/*
 * Chooses the store page by platform first: Android fills its package name into a link pattern,
 * and other platforms choose by channel, with a general page for channels not listed.
 */
#include "Config/Globals.h"

#include "host/Platform.h"
#include "host/Runtimes.h"

namespace drossmere {

std::string GetUrl() {
  constexpr int kAndroid = 11;
  const Pages& pages = Pages::Instance();
  if (Platform::GetPlatform() == kAndroid) {
    return Util::Format(pages.androidStore, Platform::GetPackageName());
  }
  switch (Runtimes::Channel()) {
    case CHANNEL_TYPE::AppStoreDrossmere:
      return pages.appStoreDrossmere;
    case CHANNEL_TYPE::APPSTORE_PELLICANT:
      return pages.appStorePellicant;
    case CHANNEL_TYPE::IOS_ORMSGATE:
      return pages.appStoreOrmsgate;
    default:
      return pages.appStore;
  }
}

}  // namespace drossmere
