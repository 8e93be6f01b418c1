#pragma once

#include <string_view>
#include <variant>

#include "host/stores/TaskAttribute.h"

/// How far the player has come with a task, measured from the player's state. The host asks these
/// by name.
namespace drossmere::TaskEngine {

/// A count; or, for the kinds that are done once, whether they are.
using Progress = std::variant<int, bool>;

/// The progress of the kinds that are measured live; 0 for every other kind.
Progress GetProgressNumber(const TaskInfo& info);
/// The kinds whose progress is a truth value.
bool IsOnceNumber(int type);
/// The kinds whose measure can fall again.
bool IsRollBackNumber(int type);
/// The kinds that `GetProgressNumber` measures.
bool IsRealNumber(int type);

using ProgressRule = Progress (*)(const TaskInfo&);
using ClassRule = bool (*)(int);

/// Null when no rule has that name.
ProgressRule FindProgressRule(std::string_view name);
ClassRule FindClassRule(std::string_view name);

}  // namespace drossmere::TaskEngine
