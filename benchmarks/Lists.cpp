/*
 * Fills the stores behind each long list with a chosen number of made-up rows and opens the screen
 * that shows them. Each entry of the table pairs a stock function, which clones a record that is
 * already there, with a show function that drives the game. Stocking writes to global stores, so
 * it has to come after they hold their sample records and before the screen opens.
 */
#include "benchmarks/Lists.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "headless/state/Chat.h"
#include "headless/state/Events.h"
#include "headless/state/Items.h"
#include "headless/state/Legion.h"
#include "headless/state/LegionJoin.h"
#include "headless/state/Rankings.h"
#include "headless/state/Tasks.h"
#include "host/Common.h"
#include "host/stores/DataLegion.h"
#include "host/stores/MailAttribute.h"
#include "host/tables/Medals.h"

namespace drossmere::headless {

namespace {

/// Far above the ids of the sample data, so that no made-up record meets a real one.
constexpr int kFirstId = 100'000;

template <class Record>
Record CopyOf(const Record& record) {
  return record;
}
// Copies the record and not just the pointer, or all rows would share one record and end up with
// the last id.
template <class Record>
std::shared_ptr<Record> CopyOf(const std::shared_ptr<Record>& record) {
  return std::make_shared<Record>(*record);
}
// Gives a mutable record, which `number` can still change before the list holds it as const.
template <class Record>
std::shared_ptr<Record> CopyOf(const std::shared_ptr<const Record>& record) {
  return std::make_shared<Record>(*record);
}

/// Makes `list` hold `rows` copies of its first record, each changed by `number(copy, n)`.
template <class Record, class Number>
void Repeat(std::vector<Record>& list, int rows, const Number& number) {
  // Copied out first, since `clear` destroys the list's own element. `at` throws on an empty list,
  // which has no model to offer.
  const Record model = list.at(0);
  list.clear();
  for (int row = 0; row < rows; ++row) {
    auto copy = CopyOf(model);
    number(*copy, kFirstId + row);
    list.push_back(std::move(copy));
  }
}
// Like `Repeat`, for lists that hold their records by value: `number` gets the element itself.
// Pointers inside a record stay shared between the copies.
template <class Record, class Number>
void RepeatValues(std::vector<Record>& list, int rows, const Number& number) {
  const Record model = list.at(0);
  list.clear();
  for (int row = 0; row < rows; ++row) {
    list.push_back(model);
    number(list.back(), kFirstId + row);
  }
}

void Show(Game& game, ScreenKey key) {
  game.Offers().OpenSample(key);
  game.Settle();
}

void StockMail(int rows) {
  Repeat(MailAttribute::Instance().Mails, rows, [](MailInfo& mail, int id) { mail.mail_id = id; });
}

/// Mail from two runs of ids, each newest first, taken in turns: the rows of the newer run land in
/// the middle of the inbox, at the end of their run, ahead of the older one.
void StockMailOutOfOrder(int rows) {
  constexpr int kOlderRun = 1'000'000;
  // Row 0 gets 2,100,000, row 1 gets 1,099,999, row 2 gets 2,099,998 and row 3 gets 1,099,997. The
  // two runs stay apart as long as there are no more than a million rows.
  Repeat(MailAttribute::Instance().Mails, rows, [](MailInfo& mail, int id) {
    const int row = id - kFirstId;
    mail.mail_id = kFirstId + (row % 2 == 0 ? 2 * kOlderRun : kOlderRun) - row;
  });
}

void StockRankings(int rows) {
  for (RankingList& list : Store<RankingSamples>().lists) {
    RepeatValues(list.rows, rows, [](RankingInfo& info, int id) {
      info.Id = id;
      // Ranks start at 1: id 100,000 is row 0 and takes rank 1.
      info.Rank = id - kFirstId + 1;
    });
  }
}

void StockTasks(int rows) {
  auto& table = Store<ConfigTable<TaskRow>>();
  Repeat(Store<TaskList>().tasks, rows, [&table](TaskInfo& task, int id) {
    // Each task gets a table row of its own, copied while the task still carries the model's ids;
    // then both move to the new id.
    TaskRow row = *task.Data();
    row.index = row.ID = id;
    table.Put(row);
    task.TaskId = task.TableId = id;
  });
}

void StockMembers(int rows) {
  LegionRoster& roster = Store<LegionRoster>();
  std::vector<LegionMate> mates(roster.Mates().begin(), roster.Mates().end());
  // The player's own entry stays, first, as the server lists it.
  const LegionMate own = *OwnMate();
  // Taken out before cloning, so that the model is another member and no clone passes for the
  // player. The roster must therefore hold someone else.
  std::erase_if(mates, [&own](const LegionMate& mate) { return mate.member == own.member; });
  // With the player's own entry the roster comes to `rows`: 999 clones and 1 for 1000.
  RepeatValues(mates, rows - 1, [](LegionMate& mate, int id) {
    // The cloned mates still point to the model's member, so each needs its own before the id is
    // written.
    mate.member = std::make_shared<LegionMemberInfo>(*mate.member);
    mate.member->Id = id;
  });
  mates.insert(mates.begin(), own);
  roster.Assign(std::move(mates));
  DataLegion::Instance().Peoples.clear();
}

void ShowMembers(Game& game) {
  Show(game, UI_LEGIONUI);
  game.Tap("Panel/Tabs/Peoples");
}

void StockChat(int rows) {
  for (auto& [kind, lines] : Room().kept) {
    // Each kind of chat is filled from its own first line, so each must already hold one.
    Repeat(lines, rows, [](ChatEntryInfo& line, int id) { line.PlayerId = id; });
  }
}

void StockLegions(int rows) {
  RepeatValues(Store<LegionDirectory>().legions, rows,
               [](ServerLegion& legion, int id) { legion.id = id; });
}

void StockApplications(int rows) {
  RepeatValues(Store<LegionApplications>().applicants, rows,
               [](LegionApplicantInfo& applicant, int id) { applicant.playerId = id; });
}

// The invitations share this screen and are shown without a tap; the applications need their tab.
void ShowApplications(Game& game) {
  Show(game, UI_LEGIONCHECK);
  game.Tap("Panel/Tabs/Check");
}

void StockInvitations(int rows) {
  RepeatValues(Store<LegionDirectory>().candidates, rows,
               [](InviteCandidateInfo& candidate, int id) { candidate.playerId = id; });
}

// Currencies stay, out of the bag's sight.
void StockBag(int rows) {
  // Tells what the bag shows from the rest of the inventory, which is kept.
  const std::vector<ItemRef> shown = DataItem::TidyItems();
  std::vector<ItemRef>& items = Store<Inventory>().items;
  std::erase_if(items, [&shown](const ItemRef& item) {
    return std::find(shown.begin(), shown.end(), item) != shown.end();
  });
  const auto stack = std::find_if(shown.begin(), shown.end(), [](const ItemRef& item) {
    return item->TableId != ITEM_ID::ITEM_STRENGTHEN;  // The bag leaves its cell empty.
  });
  // Cloned in a list of their own, because `Repeat` clears the list that it is given and would
  // drop the items kept above.
  std::vector<ItemRef> stacks{*stack};
  Repeat(stacks, rows, [](ItemInfo& item, int id) { item.ItemId = id; });
  items.insert(items.end(), stacks.begin(), stacks.end());
}

// Adds its rows beside the medals already in the table. `model` is a copy, so it stays valid while
// `Put` changes the table.
void StockMedals(int rows) {
  auto& table = Store<ConfigTable<MedalAttributeRow>>();
  MedalAttributeRow model = table.Datas().front();
  for (int row = 0; row < rows; ++row) {
    model.index = kFirstId + row;
    table.Put(model);
  }
}

// The copies stay identical, ids included.
void StockActivities(int rows) {
  RepeatValues(Store<Events>().activities, rows, [](ActivityInfo&, int) {});
}

constexpr std::array kLists{
    LongList{"inbox", StockMail, [](Game& game) { Show(game, UI_ANCHOR); }},
    LongList{"inbox out of order", StockMailOutOfOrder, [](Game& game) { Show(game, UI_ANCHOR); }},
    LongList{"rankings", StockRankings, [](Game& game) { Show(game, UI_RANKING); }},
    LongList{"tasks", StockTasks, [](Game& game) { Show(game, UI_TASK); }},
    LongList{"members", StockMembers, ShowMembers},
    LongList{"chat", StockChat, [](Game& game) { Show(game, UI_CHAT); }},
    LongList{"legion list", StockLegions, [](Game& game) { Show(game, UI_ADDLEGION); }},
    LongList{"applications", StockApplications, ShowApplications},
    LongList{"invitations", StockInvitations, [](Game& game) { Show(game, UI_LEGIONCHECK); }},
    LongList{"bag", StockBag, [](Game& game) { Show(game, UI_ITEMBAG); }},
    LongList{"medals", StockMedals, [](Game& game) { Show(game, UI_MEDAL); }},
    LongList{"activities", StockActivities, [](Game& game) { Show(game, UI_ACTIVITY); }},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const LongList> LongLists() { return kLists; }

}  // namespace drossmere::headless
