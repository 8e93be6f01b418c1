#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Enum/TASK_LINK_TYPE.h"
#include "Enum/TASK_TYPE.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A task's configuration.
struct TaskRow {
  int index = 0;
  int ID = 0;  ///< Shown in the development editor.
  std::string Name;
  std::string Describe;
  TASK_TYPE Type = TASK_TYPE::BUILD;
  int TargetID = 0;
  int TargetArg1 = kInvalidInt32;
  int TargetArg2 = kInvalidInt32;
  std::vector<Int3> Award;            ///< Kind (1 item, 2 corps), id and amount.
  int TeachInstance = kInvalidInt32;  ///< A teaching battle that leads to the goal.
  int TriggerGuide = kInvalidInt32;   ///< A tutorial guide that leads to the goal.
};

/// A chain of tasks.
struct TaskLinkRow {
  int index = 0;
  TASK_LINK_TYPE LinkType = TASK_LINK_TYPE::MAIN;
};

/// One of the player's tasks.
struct TaskInfo {
  /// The rows of the task and of its chain; null when the tables have none.
  const TaskRow* Data() const;
  const TaskLinkRow* LinkData() const;

  std::int64_t TaskId = 0;  ///< Names the task in requests.
  int TableId = 0;
  int LinkId = 0;
  TASK_TYPE Type = TASK_TYPE::BUILD;
  bool IsComplete = false;  ///< The goal is reached and the award can be claimed.
  int ProgressNumber = 0;
  int ProgressMaxNumber = 0;
};

using TaskInfoRef = std::shared_ptr<TaskInfo>;

namespace TaskAttribute {

/// The tasks of every chain, main, branch and daily.
std::span<const TaskInfoRef> InfoArray();

}  // namespace TaskAttribute

}  // namespace drossmere
