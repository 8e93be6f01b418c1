#pragma once

namespace drossmere {

/// What a building is for.
enum class BUILDTYPE {
  MainCity = 0,
  Factory = 1,
  Assets = 2,
  Decorate = 3,
  Depot = 4,
  Institute = 5,
  Tech = 6,
  AirSupport = 7,
  Wall = 8,
  MEDAL = 9,
  LEGION = 10,
  FLAG = 11,
  HeroHome = 12,
  Queue = 13,
};

}  // namespace drossmere
