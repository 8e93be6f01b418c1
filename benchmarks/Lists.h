#pragma once

#include <span>
#include <string_view>

#include "headless/driver/Game.h"

namespace drossmere::headless {

/// A list that can grow long in play, and how to give it so many rows and show it.
struct LongList {
  std::string_view name;
  /// Replaces the records that the list shows with `rows` of them, in the server's order.
  void (*stock)(int rows);
  /// Opens the screen that shows the list, as a player would reach it.
  void (*show)(Game& game);
};

std::span<const LongList> LongLists();

}  // namespace drossmere::headless
