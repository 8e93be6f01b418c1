#pragma once

#include <string>

namespace drossmere {

/// A hero of another player, as its card shows it.
struct HeroDetailInfo {
  std::string playerName{};  ///< The owner.
  int heroTableId = 0;
  int star = 0;
  int hp = 0;
  int atk = 0;
  int def = 0;
  // The three parts of the hero's power.
  int intensify = 0;
  int equip = 0;
  int medal = 0;
};

}  // namespace drossmere
