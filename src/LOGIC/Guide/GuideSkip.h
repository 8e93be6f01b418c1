#pragma once

#include <optional>
#include <span>
#include <string_view>

/// Whether the goal of a tutorial step is reached already, so that the step can be left out.
namespace drossmere::GuideSkip {

bool CheckCreatingSolider(int corpsId, int number);
bool CheckSoliderNumber(int corpsId, int number);
bool CheckHadBuild(int tableId);
bool CheckHadHero();

/// The rule of that name; nothing when there is none that takes that many arguments.
std::optional<bool> Evaluate(std::string_view rule, std::span<const int> arguments);

}  // namespace drossmere::GuideSkip
