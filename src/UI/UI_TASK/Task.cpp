/*
 * Fills two tabs with the tasks of the store and lets each row claim its award or lead to its
 * goal. Task splits the tasks into daily ones and the rest, and FillTab spreads the making of
 * their rows over frames, giving each row a TaskItem. A claim or a share only sends a request; the
 * answer comes back through Task::UpdateInfo, which builds both tabs anew.
 */
#include "UI/UI_TASK/Task.h"

#include <string_view>
#include <vector>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/ItemAward.h"
#include "Config/ScreenKeys.h"
#include "host/GGameClientMessages.h"
#include "host/GuideManager.h"
#include "host/LuaManager.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/World.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr int kRowsPerFrame = 2;
constexpr int kStorePage = 1;  ///< The rating task whose target is the app's store page.

bool IsShareTask(const TaskRow& row) { return row.Type == TASK_TYPE::GAME_SHARE; }

bool IsMainTask(const TaskInfo& info) {
  const TaskLinkRow* const link = info.LinkData();
  return link && link->LinkType == TASK_LINK_TYPE::MAIN;
}

// A task without a link row is neither daily nor main, so it lands on the normal tab behind the
// main tasks.
bool IsDailyTask(const TaskInfo& info) {
  const TaskLinkRow* const link = info.LinkData();
  return link && link->LinkType == TASK_LINK_TYPE::EVERY_DAY;
}

/// Fills a tab's grid two rows a frame; a new fill of the same name replaces the rows of the last.
void FillTab(std::string_view batch, Grid grid, Object rowTemplate,
             const std::vector<TaskInfoRef>& tasks) {
  // The lambda holds its own copy of the list, since rows are still being made after Rebuild's
  // vectors are gone: five tasks take three frames, as two, two and one.
  Util::InstantiateQueueItem(batch, tasks.size(), rowTemplate, kRowsPerFrame, grid,
                             [tasks](Object row, std::size_t index) {
                               LuaManager::AddComponent<TaskItem>(row)->SetInfo(tasks[index]);
                             });
}

}  // namespace

void Task::OnStart() {
  BindClick("Panel/Bg/Close", &Task::OnClickClose);
  const ValueAttribute& values = ValueAttribute::Instance();
  Util::ValueAddLabel(values.TaskMainValue, Find<Label>("Panel/Tabs/Normal/Num/Label"));
  Util::ValueAddLabel(values.TaskDayValue, Find<Label>("Panel/Tabs/Day/Num/Label"));
  for (const std::string_view path : {"Panel/Normal/Panel/Grid", "Panel/Day/Panel/Grid"}) {
    const auto grid = Find<Grid>(path);
    // The order comes from the object names that SetInfo writes. They compare as text, so of two
    // completed main tasks id 10 ("1110") stands before id 9 ("119").
    grid.SetSorted(true);
    grid.SetHideInactive(false);
  }
  UpdateInfo();
}

void Task::OnShow() { Rebuild(); }

void Task::UpdateInfo() {
  // The answer to a request can arrive after the list was closed, when there are no grids to fill.
  if (Root().GetActive()) Rebuild();
}

void Task::Rebuild() {
  std::vector<TaskInfoRef> normal;
  std::vector<TaskInfoRef> daily;
  for (const TaskInfoRef& task : TaskAttribute::InfoArray()) {
    (IsDailyTask(*task) ? daily : normal).push_back(task);
  }
  const Object rowTemplate = Find("Panel/Item");
  FillTab("TaskNormal", Find<Grid>("Panel/Normal/Panel/Grid"), rowTemplate, normal);
  FillTab("TaskDay", Find<Grid>("Panel/Day/Panel/Grid"), rowTemplate, daily);
}

void TaskItem::OnStart() {
  // Has to run before SetInfo, or it would wipe the task just given to the row.
  m_Info = nullptr;
  BindClick("Claim", &TaskItem::OnClickClaim);
  BindClick("Trace", &TaskItem::OnClickGuide);
}

void TaskItem::SetInfo(const TaskInfoRef& info) {
  m_Info = info;
  const TaskRow* const row = info->Data();
  if (!row) return;
  Find<Label>("Title").SetLabelText(Util::IsEditor() ? Join(row->Name, " (", row->ID, ")")
                                                     : row->Name);
  Find<Label>("Describe").SetLabelText(row->Describe);
  const auto bar = Find<Slider>("Progress");
  bar.SetValue(Fraction(info->ProgressNumber, info->ProgressMaxNumber));
  bar.FindChild<Label>("Label").SetLabelText(OutOf(info->ProgressNumber, info->ProgressMaxNumber));
  const Object trace = Find("Trace");
  trace.FindChild<Label>("Label").SetLabelText(
      Util::GetStringManager(IsShareTask(*row) ? "Task_Appraise" : "Task_Trace"));
  ItemAward::SetAwardItemsByInt3(Find<Grid>("Award/Grid"), Find("Award/CopyItem"), row->Award);

  // A completed task shows only the claim button, an open one its bar. The trace button also needs
  // somewhere to lead, so its three conditions mirror the branches of OnClickGuide; a new kind of
  // goal has to be added to both.
  Find("Claim").SetActive(info->IsComplete);
  bar.SetActive(!info->IsComplete);
  trace.SetActive(!info->IsComplete &&
                  (IsShareTask(*row) || !TABLE::IsInvalidInt32(row->TriggerGuide) ||
                   !TABLE::IsInvalidInt32(row->TeachInstance)));

  // Main before the rest, completed before open, then the table id as text.
  Root().SetName(Join(IsMainTask(*info) ? "1" : "2", info->IsComplete ? "1" : "2", info->TableId));
}

void TaskItem::OnClickClaim() {
  if (m_Info) GGameClientMessages::CompleteTask(m_Info->TaskId);
}

void TaskItem::OnClickGuide() {
  const TaskRow* const row = m_Info ? m_Info->Data() : nullptr;
  if (!row) return;
  if (IsShareTask(*row)) {
    if (row->TargetID == kStorePage) Util::OpenURL(GetUrl());
    GGameClientMessages::FinishAppShareTask(row->TargetID);
    return;
  }
  // The level goes first: a task with both a level and a guide loads the level and hands the guide
  // to it, and the branch below serves tasks with a guide alone.
  if (!TABLE::IsInvalidInt32(row->TeachInstance)) {
    // The guide goes along as it is, set or not.
    World::LoadLevelAsync_lua(World::Teach{row->TeachInstance, row->TriggerGuide});
    return;
  }
  if (!TABLE::IsInvalidInt32(row->TriggerGuide)) {
    GuideManager::InsertTaskGuide(row->TriggerGuide);
    GameUI::closeUI(UI_TASK);
  }
}

}  // namespace drossmere
