#pragma once

#include "host/Component.h"
#include "host/stores/TaskAttribute.h"

namespace drossmere {

/// The task list: main and branch tasks on one tab, daily tasks on the other.
class Task final : public Component {
 public:
  /// Rebuilds both tabs from the task store, while the list is open.
  void UpdateInfo();

 private:
  void OnStart() override;
  void OnShow() override;
  void Rebuild();
};

/// A row of the task list: a task's progress and award, its claim and the way to its goal.
class TaskItem final : public Component {
 public:
  void SetInfo(const TaskInfoRef& info);
  /// Leads the player towards the task's goal.
  void OnClickGuide();

 private:
  void OnStart() override;
  void OnClickClaim();

  TaskInfoRef m_Info;
};

}  // namespace drossmere
