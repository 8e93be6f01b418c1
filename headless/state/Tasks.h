#pragma once

#include <map>
#include <vector>

#include "host/Fields.h"
#include "host/stores/TaskAttribute.h"

namespace drossmere::headless {

/// The player's tasks, in the order that the server sent them.
struct TaskList {
  std::vector<TaskInfoRef> tasks;
};
FIELDS(TaskList, tasks);

/// The medals that the player's heroes carry, by medal id.
struct OwnedMedals {
  struct Medal {
    int level = 1;
    int star = 0;
  };
  std::map<int, Medal> medals;
};
FIELDS(OwnedMedals, medals);

/// Has the task rules measure the tasks that they can, and sets the badges of the task list.
/// True when a task's progress or completion has changed.
bool RefreshTasks();

}  // namespace drossmere::headless
