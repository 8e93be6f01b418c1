#pragma once

namespace drossmere {

/// A member's post in a legion.
enum class LEGION_JOB {
  MEMBER = 0,
  OFFICER = 1,
  BOSS = 2,
};

}  // namespace drossmere
