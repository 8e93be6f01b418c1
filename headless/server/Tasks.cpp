/*
 * Pays out finished tasks and completes share tasks when the client asks. Both handlers find their
 * task in `TaskList`, change it, then call `RefreshTasks` and redraw the task screen, in that
 * order, so that the screen shows the refreshed list.
 */
#include "headless/state/Tasks.h"

#include <algorithm>

#include "Config/Globals.h"
#include "UI/UI_TASK/Task.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Units.h"
#include "host/GGameClientMessages.h"

namespace drossmere {

namespace headless {
namespace {

constexpr int kItemAward = 1;

void Award(const TaskRow& row) {
  // `id` names an item when the kind is 1 and a troop for any other kind. A troop the player never
  // had gets its entry here.
  for (const auto [kind, id, amount] : row.Award) {
    if (kind == kItemAward) {
      AddItem(id, amount);
    } else {
      Store<Army>().troops[id].owned += amount;
    }
  }
}

/// Pays a completed task and takes it off the list.
void PayTask(std::int64_t taskId) {
  auto& tasks = Store<TaskList>().tasks;
  const auto task = std::find_if(tasks.begin(), tasks.end(), [taskId](const TaskInfoRef& other) {
    return other->TaskId == taskId;
  });
  if (task == tasks.end()) return ShowPrompt(kUnknown);
  if (!(*task)->IsComplete) return ShowPrompt(kCannotNow);
  // A task without a row pays nothing but still leaves the list.
  if (const TaskRow* row = (*task)->Data()) Award(*row);
  tasks.erase(task);
  RefreshTasks();
  Get<Task>().UpdateInfo();
}

/// The app cannot be rated here, so the rating counts as given.
void FinishShare(int targetId) {
  bool found = false;
  for (const TaskInfoRef& task : Store<TaskList>().tasks) {
    const TaskRow* const row = task->Data();
    if (!row || row->Type != TASK_TYPE::GAME_SHARE || row->TargetID != targetId) continue;
    // Progress is filled along with the flag so that the two agree; `PayTask` looks at the flag
    // alone.
    task->ProgressNumber = task->ProgressMaxNumber;
    task->IsComplete = true;
    found = true;
  }
  if (!found) return ShowPrompt(kUnknown);
  RefreshTasks();
  Get<Task>().UpdateInfo();
}

}  // namespace

void RefreshTaskProgress() {
  // Redraws only if `RefreshTasks` reports a change, which makes this cheap to call often.
  if (RefreshTasks()) Get<Task>().UpdateInfo();
}

// The task list's opener only calls `openUI`.
void AddTasks(Catalogue&) {}

}  // namespace headless

using namespace headless;

void GGameClientMessages::CompleteTask(std::int64_t taskId) {
  SendSpending(Call(__func__, taskId), [=] { PayTask(taskId); });
}

void GGameClientMessages::FinishAppShareTask(int targetId) {
  SendSpending(Call(__func__, targetId), [=] { FinishShare(targetId); });
}

}  // namespace drossmere
