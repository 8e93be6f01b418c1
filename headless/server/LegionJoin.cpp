/*
 * Plays the server's side of legion membership: listing legions, applying to or founding one, and
 * handling applicants and invitations for the player's own. LegionDirectory holds the legions and
 * the players who can be invited, while PendingApplications and LegionApplications hold the
 * requests going out and coming in. Joining and founding both end in EnterLegion, which replaces
 * the player's legion state as a whole. Requests change these stores first and then pass the
 * result to the windows.
 */
#include "headless/state/LegionJoin.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Legion/Join/AddLegion.h"
#include "UI/Legion/JoinCheck/InviteMail.h"
#include "UI/Legion/JoinCheck/LegionCheck.h"
#include "UI/Legion/JoinCheck/LegionInvite.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "headless/server/Chat.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Legion.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/LegionConfig.h"

namespace drossmere {

namespace headless {

namespace {

constexpr PromptType kLegionFull{130046};
// The row of the legion settings that CreateLegion reads the founding price from.
constexpr int kSettingsRow = 1;

/// The list of legions whose name holds `filter`, in the server's order.
std::vector<LegionListInfo> LegionsNamed(std::string_view filter) {
  std::vector<LegionListInfo> found;
  for (const ServerLegion& legion : Store<LegionDirectory>().legions) {
    if (NameHolds(legion.name, filter)) found.push_back(ListEntry(legion));
  }
  return found;
}

/// The players to invite whose name holds `filter`.
std::vector<InviteCandidateInfo> CandidatesNamed(std::string_view filter) {
  std::vector<InviteCandidateInfo> found;
  for (const InviteCandidateInfo& candidate : Store<LegionDirectory>().candidates) {
    if (NameHolds(candidate.name, filter)) found.push_back(candidate);
  }
  return found;
}

// The common end of joining and founding. The old legion is forgotten first so that nothing of it
// remains under the new values, and the hub is refreshed last, when every field is set. The member
// count must already include the player, as it is copied from the directory entry.
void EnterLegion(const ServerLegion& legion, LegionPost post) {
  ForgetLegion();
  EnterRoster(post);
  DataLegion& own = DataLegion::Instance();
  own.LegionId = legion.id;
  own.LegionName = legion.name;
  own.Level = legion.level;
  own.PeopleCount = legion.members;
  // A member learns the leader's name from the directory. For a founder this line leaves Boss as
  // the calls above set it.
  if (post != LegionPost::Leader) own.Boss = legion.leader;
  own.Validate = legion.verify ? 1 : 0;
  own.Ask = false;
  // Applications to other legions lapse once the player belongs to one, and applicants of an
  // earlier legion must not show up in the new one.
  Store<PendingApplications>().legions.clear();
  Store<LegionApplications>().applicants.clear();
  RefreshHub();
}

/// The applicants that a pass or a refusal acts on; 0 names all of them.
std::vector<LegionApplicantInfo> TakeApplicants(std::int64_t playerId) {
  auto& waiting = Store<LegionApplications>().applicants;
  std::vector<LegionApplicantInfo> taken;
  // The predicate copies each match before it is erased, so one pass both collects and removes.
  // With 7, 9 and 12 waiting, a playerId of 9 returns 9 and leaves 7 and 12, while 0 returns all
  // three and leaves none.
  std::erase_if(waiting, [&](const LegionApplicantInfo& applicant) {
    if (playerId != 0 && applicant.playerId != playerId) return false;
    taken.push_back(applicant);
    return true;
  });
  // The prompt does not stop the caller: it receives an empty list and its loop simply does
  // nothing.
  if (taken.empty()) ShowPrompt(kUnknown);
  return taken;
}

}  // namespace

void AddLegionJoin(Catalogue& catalogue) {
  catalogue.Sample(UI_ADDLEGION, [] {
    GGameClientMessages::AskLegionList("");
    GameUI::openUI(UI_ADDLEGION);
  });
  catalogue.Sample(UI_CREATELEGION, [] {
    GGameClientMessages::AskLegionList("");
    GameUI::openUI(UI_ADDLEGION);
    GameUI::openUI(UI_CREATELEGION);
  });
  catalogue.Sample(UI_LEGIONCHECK, [] { GameUI::openUI(UI_LEGIONCHECK); });
  catalogue.Sample(UI_INVITEMAIL, [] {
    GameUI::openUI(UI_LEGIONCHECK);
    const auto& candidates = Store<LegionDirectory>().candidates;
    // The invitation window addresses one player, so the sample takes the first who has not been
    // invited yet.
    const auto open = std::ranges::find_if(candidates, [](const InviteCandidateInfo& candidate) {
      return candidate.type != InviteCandidateInfo::kInvited;
    });
    if (open == candidates.end()) throw CommandError("every sample player is invited already");
    Open<InviteMail>().Init(open->playerId);
  });
  catalogue.Sample(UI_NOTICEINVITE, [] {
    GameUI::openUI(UI_LEGIONCHECK);
    GameUI::openUI(UI_NOTICEINVITE);
  });
  catalogue.Event(
      "apply", "a player without a legion asks to join the player's legion", [](const Arguments&) {
        if (!DataLegion::Instance().InLegion()) {
          throw CommandError("the player is in no legion");
        }
        auto& waiting = Store<LegionApplications>().applicants;
        // Each run adds one applicant, the first in directory order who is not waiting yet. With
        // A, B and C listed and A waiting, B asks next. Someone admitted through LegionCheckYes
        // has left the candidates and cannot ask again.
        for (const InviteCandidateInfo& candidate : Store<LegionDirectory>().candidates) {
          if (std::ranges::find(waiting, candidate.playerId, &LegionApplicantInfo::playerId) !=
              waiting.end()) {
            continue;
          }
          waiting.push_back(
              {candidate.playerId, candidate.name, candidate.level, 0, candidate.fightVal});
          DataLegion::Instance().Ask = true;
          Remark(Join(candidate.name, " asks to join the legion"));
          return;
        }
        // Reached when every candidate is already waiting, and also when no candidates are left.
        throw CommandError("every sample player has asked already");
      });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::AskLegionList(std::string_view filter) {
  // The lambda keeps its own string, because a captured string_view would depend on the caller's
  // buffer still existing when the request is handled.
  Send(Call(__func__, filter), [filter = std::string(filter)] {
    // The qualified name is needed: inside this class, plain AddLegion finds the request method of
    // that name and not the window.
    auto& list = Get<drossmere::AddLegion>();
    list.SetLegionList(LegionsNamed(filter));
    list.InitAddLegion();
  });
}

// Refusals come first and change nothing. After them, a legion that verifies its members only
// records the application, and one that does not takes the player in at once.
void GGameClientMessages::AddLegion(int legionId) {
  Send(Call(__func__, legionId), [legionId] {
    if (DataLegion::Instance().InLegion()) {
      ShowPrompt(kInLegionAlready);
      return;
    }
    ServerLegion* legion = FindServerLegion(legionId);
    if (!legion) {
      ShowPrompt(kUnknown);
      return;
    }
    // Checked before the verify branch, so a full legion does not take applications either. With a
    // capacity of 50, the player can still join at 49 members but not at 50.
    if (legion->members >= legion->capacity) {
      ShowPrompt(kLegionFull);
      return;
    }
    // Either way the row no longer offers joining.
    LegionListInfo asked = ListEntry(*legion);
    // Only this copy of the list row is marked; the directory entry keeps no trace of the request.
    asked.isValidate = kAskedToJoin;
    if (legion->verify) {
      Store<PendingApplications>().legions.insert(legionId);
      Remark(Join(legion->name, " will answer the application"));
      Get<drossmere::AddLegion>().UpdateLegionList(asked);
      return;
    }
    // The copied row still holds the old count, so it is set together with the directory: from 12
    // members both go to 13. This comes before EnterLegion, which copies the count into the
    // player's own data.
    asked.curNum = ++legion->members;
    EnterLegion(*legion, LegionPost::Member);
    Remark(Join("The player has joined ", legion->name));
    Get<drossmere::AddLegion>().UpdateLegionList(asked);
    // A member has no more legions to choose from, as after founding one.
    GameUI::closeUI(UI_ADDLEGION);
  });
}

void GGameClientMessages::CreateLegion(std::string_view name, bool verify, int icon) {
  SendSpending(Call(__func__, name, verify, icon), [name = std::string(name), verify] {
    if (DataLegion::Instance().InLegion()) {
      ShowPrompt(kInLegionAlready);
      return;
    }
    const LegionConfigRow* settings = TableManager::TablelegionConfig().GetElement(kSettingsRow);
    // Payment comes after the membership check and before the directory changes, so a refused
    // founding costs nothing and an unpaid one leaves no legion behind.
    if (settings && !Pay(settings->money)) {
      ShowPrompt(PromptType::GOLD_NOT_ENOUGH);
      return;
    }
    LegionDirectory& directory = Store<LegionDirectory>();
    int id = 1;
    // The new id is one above the highest in use: 3, 7 and 5 give 8, and an empty directory gives
    // 1.
    for (const ServerLegion& legion : directory.legions) id = std::max(id, legion.id + 1);
    // The new legion starts at level 1 with one member, its founder, who is also named as its
    // leader.
    const ServerLegion& founded = directory.legions.emplace_back(
        ServerLegion{id, name, 1, 1, directory.capacity, verify, PlayerInfo::Instance().Name});
    EnterLegion(founded, LegionPost::Leader);
    Remark(Join("The player has founded ", name));
    GameUI::closeUI(UI_CREATELEGION);
    GameUI::closeUI(UI_ADDLEGION);
  });
}

void GGameClientMessages::AskCheckList() {
  Send(Call(__func__), [] {
    // Applications that reach a closed window are still new.
    if (LegionCheck* const check = IfOpen<LegionCheck>()) {
      check->Init(Store<LegionApplications>().applicants);
    }
  });
}

void GGameClientMessages::LegionCheckYes(std::int64_t playerId) {
  Send(Call(__func__, playerId), [playerId] {
    // TakeApplicants returns copies that are already off the waiting list, so the loop can change
    // the stores without disturbing what it walks over. A playerId of 0 admits everybody who
    // waits.
    for (const LegionApplicantInfo& applicant : TakeApplicants(playerId)) {
      // A new member must no longer be offered for invitation, nor be picked by the "apply" event.
      std::erase_if(Store<LegionDirectory>().candidates, [&](const InviteCandidateInfo& candidate) {
        return candidate.playerId == applicant.playerId;
      });
      // Raised once per applicant, so admitting three adds three. The directory then agrees with
      // the roster that AddMate extends.
      if (ServerLegion* own = FindServerLegion(DataLegion::Instance().LegionId)) ++own->members;
      Get<drossmere::LegionPeoples>().UpdateData(
          AddMate({applicant.playerId, applicant.name, applicant.level, 0, applicant.fight,
                   applicant.feat}));
      Remark(Join(applicant.name, " has joined the legion"));
    }
  });
}

void GGameClientMessages::LegionCheckNo(std::int64_t playerId) {
  // Taking the applicants off the list is the whole refusal, so the returned copies are dropped.
  // They remain candidates and may apply again.
  Send(Call(__func__, playerId), [playerId] { TakeApplicants(playerId); });
}

void GGameClientMessages::SetVerifyState(int state) {
  Send(Call(__func__, state), [state] {
    DataLegion& own = DataLegion::Instance();
    // Only 1 turns verification on; any other state, such as 0 or 2, is stored as 0.
    own.Validate = state == 1 ? 1 : 0;
    // The directory entry has to follow the player's own copy, since AddLegion reads the entry to
    // choose between an application and immediate entry.
    if (ServerLegion* legion = FindServerLegion(own.LegionId)) legion->verify = own.Validate == 1;
  });
}

void GGameClientMessages::OnFlushInvite() {
  Send(Call(__func__), [] { Get<LegionInvite>().Init(CandidatesNamed("")); });
}

void GGameClientMessages::OnSelectInvitePlayer(std::string_view text) {
  Send(Call(__func__, text),
       [text = std::string(text)] { Get<LegionInvite>().Init(CandidatesNamed(text)); });
}

void GGameClientMessages::OnIncrInvite(std::int64_t playerId, std::string_view message) {
  Send(Call(__func__, playerId, message), [playerId] {
    auto& candidates = Store<LegionDirectory>().candidates;
    const auto candidate = std::ranges::find(candidates, playerId, &InviteCandidateInfo::playerId);
    if (candidate == candidates.end()) {
      ShowPrompt(kUnknown);
      return;
    }
    // Recorded in the directory, so that later candidate lists show the player as invited as well.
    // UpdateOne then redraws just this row.
    candidate->type = InviteCandidateInfo::kInvited;
    Get<LegionInvite>().UpdateOne(*candidate);
  });
}

void GGameClientMessages::OnNoticeInvite(std::string_view text) {
  Send(Call(__func__, text), [text = std::string(text)] {
    // Outside a legion the request is dropped without a prompt.
    if (DataLegion::Instance().InLegion()) PostRecruitmentNotice(text);
  });
}

}  // namespace drossmere
