#pragma once

#include <map>
#include <vector>

#include "host/stores/TaskAttribute.h"

namespace drossmere::headless {

/// The player's tasks, in the order that the server sent them.
struct TaskList {
  std::vector<TaskInfoRef> tasks;
};

/// The medals that the player's heroes carry, by medal id.
struct OwnedMedals {
  struct Medal {
    int level = 1;
    int star = 0;
  };
  std::map<int, Medal> medals;
};

/// Has the task rules measure the tasks that they can, and sets the badges of the task list.
void RefreshTasks();

}  // namespace drossmere::headless
