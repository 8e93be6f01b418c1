#pragma once

namespace drossmere {

/// The chain that a task is part of.
enum class TASK_LINK_TYPE {
  MAIN = 1,
  BRANCH = 2,
  EVERY_DAY = 3,
};

}  // namespace drossmere
