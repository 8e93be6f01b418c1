/*
 * Answers what the server knows about joining legions: which legions there are, who applied to the
 * player's own and where the player has applied. `ListEntry` combines the directory with the
 * pending applications into the row that the player sees.
 */
#include "headless/state/LegionJoin.h"

#include <algorithm>
#include <cctype>

#include "headless/state/Loader.h"
#include "host/tables/LegionConfig.h"

namespace drossmere {

namespace headless {

namespace {

constexpr int kOpen = 0;
constexpr int kByApproval = 1;

char Lower(char letter) {
  // `tolower` is undefined for negative values other than EOF, which a plain `char` can hold,
  // hence the cast.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

}  // namespace

static void Describe(Fields& in, LegionDirectory& directory) {
  in.Listed(directory);
  in.RequireUnique(directory.legions, &ServerLegion::id);
  in.RequireUnique(directory.candidates, &InviteCandidateInfo::playerId);
}

static void Describe(Fields& in, LegionApplications& applications) {
  in.Listed(applications);
  in.RequireUnique(applications.applicants, &LegionApplicantInfo::playerId);
}

void LoadLegionJoin(Loader& load) {
  load.Table<LegionConfigRow>("TablelegionConfig");
  load.File<LegionDirectory>("samples/Legions.json");
  load.Player<LegionApplications>("LegionApplications");
}

// The pointer leads into the store's vector, so adding or removing legions can invalidate it.
ServerLegion* FindServerLegion(int legionId) {
  auto& legions = Store<LegionDirectory>().legions;
  const auto found = std::ranges::find(legions, legionId, &ServerLegion::id);
  return found == legions.end() ? nullptr : &*found;
}

LegionListInfo ListEntry(const ServerLegion& legion) {
  const bool asked = Store<PendingApplications>().legions.contains(legion.id);
  // An application under way outranks the legion's own setting, so a legion that needs approval
  // also shows as asked.
  return {legion.id, legion.name, legion.level, legion.members,
          asked ? kAskedToJoin : (legion.verify ? kByApproval : kOpen)};
}

bool NameHolds(std::string_view text, std::string_view part) {
  // An empty part is held by every text. The search alone would say no for an empty text, as its
  // begin is its end.
  return part.empty() ||
         std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [](char a, char b) { return Lower(a) == Lower(b); }) != text.end();
}

}  // namespace headless

using namespace headless;

}  // namespace drossmere
