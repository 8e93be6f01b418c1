/*
 * Checks the task window against a task list that each test empties and fills itself, so that
 * exact row lists can be expected. AddTask writes a table row and a matching running task,
 * OpenTasks shows the window, and the tests then read rows by name, tap them and look at the
 * requests, scenes and windows that follow. A row's name carries its sort key, so a task that
 * becomes complete is found under a new name.
 */
#include "UI/UI_TASK/Task.h"
#include "headless/state/Tasks.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataReward.h"
#include "host/stores/ValueAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kNormal = "Panel/Normal/Panel/Grid";
constexpr const char* kDaily = "Panel/Day/Panel/Grid";
constexpr int kMain = 1;
constexpr int kBranch = 2;
constexpr int kDay = 3;

class TaskTest : public GameTest {
 protected:
  /// A task of a plain kind that the rules do not measure.
  TaskRow& AddTask(int tableId, int link, bool complete, TASK_TYPE type = TASK_TYPE::PVP) {
    TaskRow& row = EditRow<TaskRow>(tableId);
    row.Name = Join("Task ", tableId);
    row.Type = type;
    auto task = std::make_shared<TaskInfo>();
    // The offset keeps the two ids apart, so a test can tell which one a request carries: claiming
    // table row 9 sends 5009.
    task->TaskId = tableId + 5000;
    task->TableId = tableId;
    task->LinkId = link;
    task->Type = type;
    task->IsComplete = complete;
    task->ProgressMaxNumber = 3;
    Store<TaskList>().tasks.push_back(task);
    return row;
  }

  void OpenTasks() {
    game.Show(UI_TASK);
    game.Settle();
  }

  static std::string Row(std::string_view grid, std::string_view name) {
    return Join(grid, "/", name);
  }
};

TEST_F(TaskTest, SortsMainBeforeTheRestAndCompletedFirstAndKeepsDailyTasksApart) {
  Store<TaskList>().tasks.clear();
  AddTask(9, kMain, true);
  AddTask(10, kMain, true);
  AddTask(7, kMain, false);
  AddTask(8, kBranch, true);
  AddTask(6, kBranch, false);
  AddTask(5, kDay, true);
  AddTask(4, kDay, false);
  OpenTasks();
  // A name is 1 for main or 2 for the rest, then 1 for complete or 2 for not, then the table id:
  // 127 is main, unfinished, id 7. Names sort as text, which puts 1110 before 119. Daily tasks get
  // the leading 2 as well.
  EXPECT_EQ(game.Rows(kNormal), (Strings{"1110", "119", "127", "218", "226"}));
  EXPECT_EQ(game.Rows(kDaily), (Strings{"215", "224"}));
  // The tab counts tasks ready to claim, not all tasks: 9, 10 and 8 here, and 5 among the daily
  // ones.
  EXPECT_EQ(game.Text("Panel/Tabs/Normal/Num/Label"), "3");
  EXPECT_EQ(game.Text("Panel/Tabs/Day/Num/Label"), "1");

  EXPECT_TRUE(game.IsShown(Row(kNormal, "119/Claim")));
  EXPECT_FALSE(game.IsShown(Row(kNormal, "119/Progress")));
  EXPECT_FALSE(game.IsShown(Row(kNormal, "127/Claim")));
  EXPECT_TRUE(game.IsShown(Row(kNormal, "127/Progress")));
  EXPECT_FALSE(game.IsShown(Row(kNormal, "127/Trace"))) << "no guide, battle or share";

  game.Tap(Row(kNormal, "119/Claim"));
  EXPECT_THAT(game.Requests(), ElementsAre("CompleteTask(5009)"));
  EXPECT_EQ(game.Rows(kNormal), (Strings{"1110", "127", "218", "226"}));
}

TEST_F(TaskTest, ProgressComesFromTheRulesForLiveKinds) {
  Store<TaskList>().tasks.clear();
  AddTask(20, kMain, false, TASK_TYPE::PLAYER_LEVEL).TargetID = 30;
  // AddTask returns the table row, but the goal shown lies in the task, which is reached as the
  // last entry of the list.
  Store<TaskList>().tasks.back()->ProgressMaxNumber = 30;
  AddTask(21, kBranch, false).TargetID = 1;
  Store<TaskList>().tasks.back()->ProgressMaxNumber = 0;
  OpenTasks();
  EXPECT_EQ(game.Text(Row(kNormal, "1220/Progress/Label")), Join(player.Level, "/30"));
  EXPECT_EQ(game.Fill(Row(kNormal, "1220/Progress")), static_cast<double>(player.Level) / 30);
  EXPECT_EQ(game.Fill(Row(kNormal, "2221/Progress")), 0) << "a goal of 0 leaves the bar empty";

  // The task itself is left alone: its completion must be worked out from the level, which renames
  // the row from 1220 to 1120.
  player.Level = 30;
  Get<Task>().UpdateInfo();
  game.Settle();
  EXPECT_TRUE(game.IsShown(Row(kNormal, "1120/Claim")));
}

TEST_F(TaskTest, TracesLeadToTheStorePageABattleOrAGuide) {
  Store<TaskList>().tasks.clear();
  AddTask(30, kBranch, false, TASK_TYPE::GAME_SHARE).TargetID = 1;
  AddTask(31, kBranch, false, TASK_TYPE::GAME_SHARE).TargetID = 2;
  TaskRow& teach = AddTask(32, kMain, false, TASK_TYPE::COMPLETE_TEACH);
  teach.TeachInstance = 1;
  AddTask(33, kMain, false).TriggerGuide = 4;
  OpenTasks();
  EXPECT_EQ(game.Text(Row(kNormal, "2230/Trace/Label")), "Rate");
  EXPECT_EQ(game.Text(Row(kNormal, "1232/Trace/Label")), "Go");

  // Both share tasks report to the host, but just the one with target 1 opens a page. The other
  // goes first, while the platform log must still be empty.
  game.Tap(Row(kNormal, "2231/Trace"));
  EXPECT_THAT(game.PlatformCalls(), IsEmpty());
  EXPECT_THAT(game.Requests(), ElementsAre("FinishAppShareTask(2)"));
  game.Tap(Row(kNormal, "2230/Trace"));
  EXPECT_THAT(game.PlatformCalls(), ElementsAre(HasSubstr("OpenURL(")));
  EXPECT_THAT(game.Requests(), ElementsAre("FinishAppShareTask(1)"));
  EXPECT_TRUE(game.IsShown(Row(kNormal, "2130/Claim")));

  game.Tap(Row(kNormal, "1233/Trace"));
  EXPECT_FALSE(game.IsOpen(UI_TASK));
  EXPECT_TRUE(game.IsOpen(UI_GUIDE));

  // The guide is still open from the last trace, so the windows are cleared before the list is
  // opened again.
  Host().windows.CloseAll();
  OpenTasks();
  game.Tap(Row(kNormal, "1232/Trace"));
  EXPECT_THAT(game.Scenes(), ElementsAre(HasSubstr("TEACH")));
}

TEST_F(TaskTest, AGoalReachedOnAnotherScreenShowsAtOnce) {
  Store<TaskList>().tasks.clear();
  AddTask(50, kMain, false, TASK_TYPE::GET_LOGIN_REWARD);
  Store<TaskList>().tasks.back()->ProgressMaxNumber = 1;
  DataReward& rewards = DataReward::Instance();
  rewards.LoginDay = 1;
  rewards.NumReward = 0;
  rewards.IsTodayGet = false;
  OpenTasks();
  ASSERT_EQ(game.Rows(kNormal), (Strings{"1250"}));

  // The test does not call UpdateInfo here. Taking the login reward must by itself complete the
  // task, rename its row and raise the city's count to 1.
  GGameClientMessages::AskGetReward_Legin();
  game.Settle();
  EXPECT_EQ(game.Rows(kNormal), (Strings{"1150"}));
  EXPECT_EQ(game.Text("Panel/Tabs/Normal/Num/Label"), "1");
  EXPECT_EQ(ValueAttribute::Instance().CityTaskValue.Get(), 1);
}

TEST_F(TaskTest, AnUpdateWhileClosedWaitsForTheNextOpening) {
  Store<TaskList>().tasks.clear();
  AddTask(40, kMain, false);
  OpenTasks();
  GameUI::closeUI(UI_TASK);
  AddTask(41, kMain, false);
  // The call must neither open the window nor lose the new task, which appears beside the old one
  // at the next opening.
  Get<Task>().UpdateInfo();
  game.Settle();
  EXPECT_FALSE(game.IsOpen(UI_TASK));
  OpenTasks();
  EXPECT_EQ(game.Rows(kNormal), (Strings{"1240", "1241"}));
}

}  // namespace

}  // namespace drossmere::headless
