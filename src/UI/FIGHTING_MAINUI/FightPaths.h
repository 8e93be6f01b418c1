#pragma once

#include <string_view>

/// The parts of the battle screen that more than one of its components touches.
namespace drossmere::FightPaths {

inline constexpr std::string_view kLootPreview = "Top/Corvel/item";
inline constexpr std::string_view kDeployGroup = "Bottom/Corvel/bef";
inline constexpr std::string_view kBattleGroup = "Bottom/Corvel/after";
inline constexpr std::string_view kAutoAirSupport = "Bottom/Corvel/after/zidong";
inline constexpr std::string_view kReplayGroup = "Bottom/Corvel/video";
inline constexpr std::string_view kLineupPanel = "BottomRight/Corvel/Lineup/bg";
inline constexpr std::string_view kQuit = "BottomRight/Corvel/Lineup/tuichu";
inline constexpr std::string_view kStart = "BottomRight/Corvel/Lineup/start";

}  // namespace drossmere::FightPaths
