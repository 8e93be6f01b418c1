/*
 * Holds the legion twice: `DataLegion` is what the client has been told, and `LegionRoster` is
 * what the server knows, the posts among it. Loading fills both from one description, and
 * `AddMate`, `EnterRoster` and `ForgetLegion` change both together. The getters of `DataLegion` at
 * the end answer from the roster. The roster keeps its members in a vector for their order, with
 * an index by player id that has to match it.
 */
#include "headless/state/Legion.h"

#include <utility>

#include "headless/state/Loader.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Legion.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, LegionMate& mate) {
  // The member has to exist before its fields can be read into it.
  mate.member = std::make_shared<LegionMemberInfo>();
  in.Listed (*mate.member)("post", mate.post);
}

// The sample legion's file holds the record that the player's client has, and beside it what only
// the server knows: the members, who arrive when they are asked for, and their posts.
static void Describe(Fields& in, DataLegion& legion) {
  // Describing the legion also writes to a second store, the roster, so reading a `DataLegion`
  // replaces the members held there.
  LegionRoster& roster = Store<LegionRoster>();
  std::vector<LegionMate> mates;
  in.Listed(legion)("members", mates);
  in("techPlaces", roster.techPlaces)("welfare", roster.welfare)("goodsPrice", roster.goodsPrice);
  in.RequireUnique(mates, [](const LegionMate& mate) { return mate.member->Id; });
  // Taken from the list itself, and before the move empties it.
  legion.PeopleCount = static_cast<int>(mates.size());
  roster.Assign(std::move(mates));
}

void LoadLegion(Loader& load) {
  load.Table<LegionRow>("TableLegion");
  load.Table<LegionPlayerExpRow>("TableLegionPlayerExp");
  load.Table<LegionLimitsRow>("TableLegionLimits");
  load.Player<DataLegion>("DataLegion");
}

// The pointer leads into the vector, so it holds only until the next `Assign`, `Add` or `Remove`.
LegionMate* LegionRoster::Find(std::int64_t playerId) {
  const auto found = m_ById.find(playerId);
  return found == m_ById.end() ? nullptr : &m_Mates[found->second];
}

void LegionRoster::Assign(std::vector<LegionMate> mates) {
  m_Mates = std::move(mates);
  m_ById.clear();
  for (std::size_t place = 0; place < m_Mates.size(); ++place) {
    m_ById.emplace(m_Mates[place].member->Id, place);
  }
}

void LegionRoster::Add(LegionMate mate) {
  // The size before the push is the place that the new entry gets, so the index goes first.
  m_ById.emplace(mate.member->Id, m_Mates.size());
  m_Mates.push_back(std::move(mate));
}

void LegionRoster::Remove(std::int64_t playerId) {
  std::vector<LegionMate> kept;
  for (LegionMate& mate : m_Mates) {
    if (mate.member->Id != playerId) kept.push_back(std::move(mate));
  }
  // Removing one member moves up all who follow, so the index is built anew instead of losing one
  // key.
  Assign(std::move(kept));
}

LegionMate* FindMate(std::int64_t playerId) { return Store<LegionRoster>().Find(playerId); }

LegionMate* OwnMate() { return FindMate(PlayerInfo::Instance().PlayerId); }

void ForgetLegion() {
  Store<LegionRoster>() = {};
  DataLegion& legion = DataLegion::Instance();
  // A fresh object supplies the defaults. They are copied field by field, which leaves the other
  // fields of `DataLegion` alone.
  const DataLegion none;
  legion.LegionId = none.LegionId;
  legion.Level = none.Level;
  legion.LegionName = none.LegionName;
  legion.Boss = none.Boss;
  legion.Money = none.Money;
  legion.Title = none.Title;
  legion.PeopleCount = none.PeopleCount;
  legion.Ask = none.Ask;
  legion.Peoples.clear();
}

void EnterRoster(LegionPost post) {
  const PlayerInfo& player = PlayerInfo::Instance();
  Store<LegionRoster>() = {};
  DataLegion& legion = DataLegion::Instance();
  // An empty list keeps `AddMate` below from putting the player into it, so the client still has
  // no member list after entering.
  legion.Peoples.clear();
  if (post == LegionPost::Leader) legion.Boss = player.Name;
  AddMate({player.PlayerId, player.Name, player.Level, 0, player.TotalFight, player.Feat}, post);
}

LegionMemberRef AddMate(const LegionMemberInfo& member, LegionPost post) {
  // The roster and the client's list share this one object, so a change made through either shows
  // in both.
  auto added = std::make_shared<LegionMemberInfo>(member);
  Store<LegionRoster>().Add({added, post});
  DataLegion& legion = DataLegion::Instance();
  // An empty list means that the client has not got the members yet. Adding just the new one would
  // make it look like a complete list.
  if (!legion.Peoples.empty()) legion.Peoples.push_back(added);
  ++legion.PeopleCount;
  return added;
}

}  // namespace headless

using namespace headless;

LegionPost DataLegion::GetPlayerPost(std::int64_t playerId) const {
  // A player who is not in the roster gets the same answer as an ordinary member.
  const LegionMate* mate = FindMate(playerId);
  return mate ? mate->post : LegionPost::Member;
}

int DataLegion::GetAddLegionPeople() const { return Store<LegionRoster>().techPlaces; }
int DataLegion::GetWelfareCount() const { return Store<LegionRoster>().welfare; }
int DataLegion::GetDonateNeedItem() const { return Store<LegionRoster>().goodsPrice; }

}  // namespace drossmere
