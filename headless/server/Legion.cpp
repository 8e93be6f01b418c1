/*
 * Answers the requests of a legion member: the member list, donations, the notice, changes of
 * post, removal and leaving. The roster in the store holds the posts and is what the member list
 * is built from; both refer to the same member objects, so a change to a member shows in both.
 * Handlers check the member and the right first, then change the state, and redraw the windows
 * last.
 */
#include "headless/state/Legion.h"

#include <algorithm>

#include "Config/Globals.h"
#include "UI/Legion/LegionInfo.h"
#include "UI/Legion/LegionPosts.h"
#include "UI/Legion/LegionShop.h"
#include "UI/Legion/LegionUI.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataItem.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Legion.h"

namespace drossmere {

namespace headless {

// The server's refusals.
constexpr PromptType kPostForbids{130047};

namespace {

/// Sends the client the member list as the server holds it.
void SendMembers() {
  DataLegion& legion = DataLegion::Instance();
  // Rebuilt from the roster each time, so that sending the list twice leaves no duplicates.
  legion.Peoples.clear();
  for (const LegionMate& mate : Store<LegionRoster>().mates) legion.Peoples.push_back(mate.member);
  legion.PeopleCount = static_cast<int>(legion.Peoples.size());
}

/// The player's own entry, for a change that the player makes to another member. Null, with the
/// server's refusal told, when there is no such member or it is the player.
LegionMate* OtherMate(std::int64_t playerId) {
  LegionMate* const mate = FindMate(playerId);
  // The player's own entry is checked here too, so callers that get a mate back may use OwnMate()
  // without a further test.
  if (!mate || !OwnMate() || mate == OwnMate()) {
    ShowPrompt(kUnknown);
    return nullptr;
  }
  return mate;
}

/// The server checks the rights that the member menu offers.
bool Allows(bool (*right)(LegionPost own, LegionPost member), const LegionMate& mate) {
  // Call this only with a mate from OtherMate, which has made sure that the player's own entry
  // exists.
  if (right(OwnMate()->post, mate.post)) return true;
  ShowPrompt(kPostForbids);
  return false;
}

/// A donation's reward goes to the legion's funds and the donor's contribution, which the legion
/// shop takes as payment.
void Credit(const LegionPlayerExpRow& row) {
  // The same amount is booked three times: a row worth 50 adds 50 to the funds, 50 to the member's
  // record and 50 to the item that the shop takes.
  DataLegion::Instance().Money += row.exp;
  if (LegionMate* const own = OwnMate()) own->member->Contribute += row.exp;
  AddItem(ITEM_ID::LEGION_CONTRIBUTION, row.exp);
}

void DonateCoins() {
  // The reward goes by the player's level; a level without a row, or without a cost, is refused
  // before anything is touched.
  const LegionPlayerExpRow* const row =
      TableManager::TableLegionPlayerExp().GetElement(PlayerInfo::Instance().Level);
  const std::optional<std::int64_t> cost = CoinDonationCost();
  CounterState& donations = CounterOf(Counter::LegionCoinDonations);
  if (!row || !cost) return ShowPrompt(kUnknown);
  // The count is held by reference, so the increase below lasts: with a maximum of 3, the fourth
  // donation is refused.
  if (donations.count >= donations.max) return ShowPrompt(PromptType::CONTRBUTE_IS_FULL);
  // Checked before the charge, so that the coins cannot fall below zero.
  if (DataItem::GetItemCount(ITEM_ID::MONEY) < *cost) {
    return ShowPrompt(PromptType::MONEY_NOT_ENOUGH);
  }
  AddItem(ITEM_ID::MONEY, -static_cast<int>(*cost));
  ++donations.count;
  Credit(*row);
  AnnounceStateChange();
  // The legion's funds have changed too.
  Get<LegionInfo>().Init();
  Get<LegionShop>().UpdateRefresh();
}

void DonateSupplies(int count) {
  const LegionPlayerExpRow* const row =
      TableManager::TableLegionPlayerExp().GetElement(PlayerInfo::Instance().Level);
  if (!row) return ShowPrompt(kUnknown);
  // Paid in one go for the whole count; a refusal leaves before any reward is booked.
  if (!PayOrRefuse({ITEM_ID::LEGION_GOODS, count})) return;
  // Three supplies at a row worth 20 bring 60 in all.
  for (int i = 0; i < count; ++i) Credit(*row);
  AnnounceStateChange();
  // The legion's funds have changed too.
  Get<LegionInfo>().Init();
  Get<LegionShop>().UpdateRefresh();
}

void PostNotice(const std::string& text) {
  const LegionMate* const own = OwnMate();
  // A player without an entry in the roster gets the same refusal as one whose post is too low.
  if (!own || !ManagesLegion(own->post)) return ShowPrompt(kPostForbids);
  DataLegion::Instance().Title = text;
  Get<LegionInfo>().Init();
}

void HandOver(std::int64_t playerId) {
  LegionMate* const mate = OtherMate(playerId);
  if (!mate) return;
  if (!Allows(MayTransfer, *mate)) return;
  LegionMate* const own = OwnMate();
  // Both posts change only after the right was checked against the old ones. They change together,
  // so that the legion keeps one leader from this exchange.
  mate->post = LegionPost::Leader;
  own->post = LegionPost::Officer;
  DataLegion::Instance().Boss = mate->member->Name;
  Get<LegionPeoples>().UpdateData(mate->member);
  Get<LegionPeoples>().UpdateData(own->member);
  Get<LegionPeoples>().UpdateApplication();
  Get<LegionInfo>().Init();
}

// A negative step promotes and a positive one demotes. The sign picks the right to check, and
// PostAfter turns the step into the new post.
void ChangePost(std::int64_t playerId, int step) {
  LegionMate* const mate = OtherMate(playerId);
  if (!mate || !Allows(step < 0 ? MayPromote : MayDemote, *mate)) return;
  mate->post = PostAfter(mate->post, step);
  Get<LegionPeoples>().UpdateData(mate->member);
}

void Remove(std::int64_t playerId) {
  LegionMate* const mate = OtherMate(playerId);
  if (!mate || !Allows(MayKick, *mate)) return;
  // The member has to leave the roster as well as the client's list, or the next SendMembers would
  // bring it back. The mate pointer refers into the roster and must not be used after this, which
  // is why the rest goes by id.
  std::erase_if(Store<LegionRoster>().mates,
                [playerId](const LegionMate& other) { return other.member->Id == playerId; });
  DataLegion& legion = DataLegion::Instance();
  std::erase_if(legion.Peoples,
                [playerId](const LegionMemberRef& member) { return member->Id == playerId; });
  legion.PeopleCount = static_cast<int>(Store<LegionRoster>().mates.size());
  Get<LegionPeoples>().DelPeoples(playerId);
}

void Leave() {
  if (!DataLegion::Instance().InLegion()) return ShowPrompt(PromptType::NEED_HAVE_LEGION);
  ForgetLegion();
  GameUI::closeUI(UI_LEGIONUI);
  Remark("The player has left the legion");
  RefreshHub();
}

}  // namespace

void AddLegionHub(Catalogue& catalogue) {
  catalogue.Sample(UI_LEGIONUI, [] {
    GGameClientMessages::LegionPeoples();
    GameUI::openUI(UI_LEGIONUI);
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::LegionPeoples() {
  Send(Call(__func__), [] {
    // Without a legion the request ends quietly, with no prompt and no redraw.
    if (!DataLegion::Instance().InLegion()) return;
    SendMembers();
    // The name is qualified because inside this method a plain LegionPeoples means the method
    // itself, not the window.
    Get<drossmere::LegionPeoples>().Init();
  });
}

void GGameClientMessages::DonateMoney() { SendSpending(Call(__func__), DonateCoins); }

void GGameClientMessages::DonateGoods() {
  SendSpending(Call(__func__), [] { DonateSupplies(1); });
}

void GGameClientMessages::DonateMaxGoods() {
  SendSpending(Call(__func__), [] { DonateSupplies(Rules().mostSuppliesDonated); });
}

void GGameClientMessages::SetLegionTitle(std::string_view text) {
  // The text is copied into a string of its own, since the view may no longer be valid when the
  // closure runs.
  Send(Call(__func__, text), [text = std::string(text)] { PostNotice(text); });
}

void GGameClientMessages::Assignment(std::int64_t playerId) {
  Send(Call(__func__, playerId), [=] { HandOver(playerId); });
}

void GGameClientMessages::AppointOfficial(std::int64_t playerId) {
  Send(Call(__func__, playerId), [=] { ChangePost(playerId, -1); });
}

void GGameClientMessages::Demotion(std::int64_t playerId) {
  Send(Call(__func__, playerId), [=] { ChangePost(playerId, +1); });
}

void GGameClientMessages::KickOut(std::int64_t playerId) {
  Send(Call(__func__, playerId), [=] { Remove(playerId); });
}

void GGameClientMessages::QuitLegion() { Send(Call(__func__), Leave); }

}  // namespace drossmere
