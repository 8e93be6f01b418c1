/*
 * Keeps the player's campaign progress and works out stars, claimable rewards, drops and bounties
 * from it. Progress sits in the Campaign store by chapter, and ReachStage is the way stages enter
 * it. A chapter may be known here before the client has been sent it: GetLevelInfo hides such a
 * chapter, while the star counts read it through ProgressIn regardless. Reward claims are bits in
 * claimedTiers, which FindClaimableTier checks along with the stars.
 */
#include "headless/state/Campaign.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "headless/state/Loader.h"
#include "host/TABLE.h"
#include "host/stores/ValueAttribute.h"
#include "host/stores/WantedAttribute.h"
#include "host/tables/Drops.h"

namespace drossmere {

namespace headless {

// Taken from the row's own array type, so the range check and the loops follow if the number of
// tiers changes.
constexpr int kTierCount = std::tuple_size_v<decltype(InstanceRewardRow::item)>;

static void Describe(Fields& in, PveStageInfo& stage) {
  in.Listed(stage);
  in.RequireWithin("starCount", 0, 3);
}

static void Describe(Fields& in, Campaign& campaign) {
  std::vector<PveStageInfo> stages;
  in("stages", stages)("claimedTiers", campaign.claimedTiers);
  // Checked before the records are stored, since a second record with the same id would overwrite
  // the first.
  in.RequireUnique(stages, &PveStageInfo::Id);
  // ReachStage also raises the furthest stage, so after this loop it is at least the highest id
  // listed.
  for (const PveStageInfo& stage : stages) ReachStage(stage.Id) = stage;
}

void LoadCampaign(Loader& load) {
  load.Table<InstanceRow>("TableInstance");
  load.Table<InstanceRewardRow>("TableInstanceReward");
  load.Table<WantedRow>("TableWanted");
  // Opens the first stage even for a player whose file lists none. It comes before the file is
  // read, so that a record there replaces this blank one.
  ReachStage(FirstStageOf(1));
  load.Player<Campaign>("Campaign");
  load.Player<WantedAttribute>("WantedAttribute");
}

PveStageInfo& ReachStage(int stageId) {
  DataPveMap& store = DataPveMap::Instance();
  // Taking the larger id keeps progress from going back: reaching stage 3 when the current one is
  // 5 leaves 5.
  store.CurInstanceId = std::max(store.CurInstanceId, stageId);
  store.CurSuperiorId = ChapterOf(store.CurInstanceId);

  PveChapterInfo& chapter = Store<Campaign>().chapters[ChapterOf(stageId)];
  chapter.SuperiorId = ChapterOf(stageId);
  // An existing record is kept with its stars; a blank one is made only for a new stage.
  return chapter.InstanceInfo.try_emplace(stageId, PveStageInfo{.Id = stageId}).first->second;
}

const StarRewardTier* FindClaimableTier(int chapter, int tier) {
  const InstanceRewardRow* const row = TableManager::TableInstanceReward().GetElement(chapter);
  // The range must be checked first, because the tier is used below both as a bit number and, less
  // one, as an index.
  if (!row || tier < 1 || tier > kTierCount) return nullptr;
  // Bit 0 is unused. A value of 6, binary 110, means that tiers 1 and 2 are claimed and tier 3 is
  // not.
  if (Util::getIntegerSomeBit(DataPveMap::GetAwardTypeByIndex(chapter), tier) == 1) return nullptr;
  const StarRewardTier& reward = row->item.begin()[tier - 1];
  return DataPveMap::GetMaxStarCount(chapter) >= reward.stars ? &reward : nullptr;
}

/// Whether or not the client has been sent it.
static const PveChapterInfo* ProgressIn(int chapter) {
  const auto& chapters = Store<Campaign>().chapters;
  // Uses find, as the index operator would create an empty chapter merely by being asked.
  const auto found = chapters.find(chapter);
  return found == chapters.end() ? nullptr : &found->second;
}

}  // namespace headless

using namespace headless;

const InstanceRewardRow* PveChapterInfo::InstanceReward() const {
  return TableManager::TableInstanceReward().GetElement(SuperiorId);
}

int PveChapterInfo::StarNumber() const {
  int stars = 0;
  for (const auto& [id, stage] : InstanceInfo) stars += stage.starCount;
  return stars;
}

bool DataPveMap::ContainsInfo(int chapter) { return GetLevelInfo(chapter) != nullptr; }

const PveChapterInfo* DataPveMap::GetLevelInfo(int chapter) {
  return Store<Campaign>().sent.contains(chapter) ? ProgressIn(chapter) : nullptr;
}

int DataPveMap::GetInstanceStar(int stageId) {
  const PveChapterInfo* const chapter = ProgressIn(ChapterOf(stageId));
  if (!chapter) return 0;
  const auto stage = chapter->InstanceInfo.find(stageId);
  return stage == chapter->InstanceInfo.end() ? 0 : stage->second.starCount;
}

int DataPveMap::GetMaxStarCount(int chapter) {
  const PveChapterInfo* const info = ProgressIn(chapter);
  return info ? info->StarNumber() : 0;
}

// A chapter with no claims yet gets an entry of 0 here.
int DataPveMap::GetAwardTypeByIndex(int chapter) { return Store<Campaign>().claimedTiers[chapter]; }

// Publishes the count for this chapter alone, replacing the previous value. It needs calling again
// after stars are won or a tier is claimed.
void DataPveMap::SetRewardValue(int chapter) {
  int claimable = 0;
  for (int tier = 1; tier <= kTierCount; ++tier) {
    if (FindClaimableTier(chapter, tier)) ++claimable;
  }
  ValueAttribute::Instance().RewardValue.Set(claimable);
}

std::vector<Int2> DataPveMap::GetDropOut(int dropListId) {
  const DropOutRow* const list = TableManager::TableDropOut().GetElement(dropListId);
  if (!list) return {};
  std::vector<Int2> drops;
  for (const Int2 drop : list->Arrays) {
    // The first invalid entry ends the list, so valid ones after it are not read.
    if (TABLE::IsInvalid(drop)) break;
    // Keeps the first entry for each field1: (5,1), (7,2), (5,9) becomes (5,1), (7,2).
    if (std::ranges::find(drops, drop.field1, &Int2::field1) == drops.end()) drops.push_back(drop);
  }
  return drops;
}

std::vector<Int2> DataPveMap::GetInstanceDropOut(int stageId) {
  const InstanceRow* const stage = TableManager::TableInstance().GetElement(stageId);
  return stage ? GetDropOut(stage->DropOut) : std::vector<Int2>{};
}

// Bits count from 0, so value 6 gives 1 for bit 1 and 0 for bit 0. The bit must lie within the
// width of an int.
int Util::getIntegerSomeBit(int value, int bit) { return (value >> bit) & 1; }

const WantedRow* WantedAttribute::Data() const {
  return Store<ConfigTable<WantedRow>>().GetElement(CurIndex);
}

// True once the bounty's stage has at least one star; false when CurIndex has no row.
bool WantedAttribute::WantedType() const {
  const WantedRow* const bounty = Data();
  return bounty && DataPveMap::GetInstanceStar(bounty->openid) > 0;
}

}  // namespace drossmere
