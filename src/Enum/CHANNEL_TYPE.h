#pragma once

namespace drossmere {

/// The store and edition that a build ships in.
enum class CHANNEL_TYPE {
  GooglePlayDrossmere = 1,
  GooglePlayBrevisk = 2,
  Q360 = 3,
  AppStoreDrossmere = 4,
  AppStoreVantorel = 5,
  ANDROID_VANTOREL = 6,
  ANDROID_PELLICANT = 7,
  APPSTORE_PELLICANT = 8,
  ANDROID_KELVARO = 9,
  ANDROID_ORMSGATE = 10,
  IOS_ORMSGATE = 11,
  ANDROID_SILTHARN = 12,
};

}  // namespace drossmere
