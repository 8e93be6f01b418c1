/*
 * Builds a chapter's page: a node per stage, the background and the boss's equipment. The nodes
 * and the background need the chapter's record, but ShowBossDrops works from the chapter number,
 * so Init calls it even when the record is missing. SetTypeOutInfo is static and takes the page as
 * an object, which lets InstanceItem hide the drops without holding a LevelInfo.
 */
#include "UI/PveMap/LevelInfo.h"

#include <cstddef>
#include <vector>

#include "Config/Looks.h"
#include "Config/Rows.h"
#include "UI/Battles/Drops.h"
#include "UI/PveMap/Chapters.h"
#include "UI/PveMap/InstanceItem.h"
#include "host/TABLE.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr std::size_t kMaxBossDrops = 5;
constexpr std::string_view kDropBackground = "icon_base02";

std::vector<Int2> BossDrops(int chapter) {
  const InstanceRow* boss = FindBossStage(chapter);
  if (!boss) return {};
  std::vector<Int2> drops = SortDrops(DataPveMap::GetInstanceDropOut(boss->index)).equipment;
  // Keeps the first five in the order of SortDrops. The test matters, because resizing a shorter
  // list would pad it with blank drops.
  if (drops.size() > kMaxBossDrops) drops.resize(kMaxBossDrops);
  return drops;
}

void FillDrop(Object cell, Int2 drop) {
  const ItemRow* item = TableManager::TableItem().GetElement(drop.field1);
  // A drop without an item row leaves its cell as the template made it.
  if (!item) return;
  cell.FindChild<Sprite>("Icon").SetSpriteName(item->Image);
  const auto background = cell.FindChild<Sprite>("Bg");
  background.SetSpriteName(kDropBackground);
  background.SetColor(QualityColor(item->Quality));
  cell.FindChild("Top").SetActive(TABLE::IsEquipDebris(item->Type));
}

}  // namespace

void LevelInfo::SetTypeOutInfo(Object page, bool shown) {
  page.FindChild("OutInfo").SetActive(shown);
}

void LevelInfo::Init(int chapter) {
  if (const PveChapterInfo* info = FindChapter(chapter)) {
    AddStages(*info);
    if (const InstanceRewardRow* row = info->InstanceReward()) {
      Find<Sprite>("Bg").SetTexture(row->BgImage);
    }
  }
  ShowBossDrops(chapter);
}

void LevelInfo::AddStages(const PveChapterInfo& info) {
  const Object nodes = Find("Tables");
  const Object nodeTemplate = Find("InstanceItem");
  // Clearing first keeps a second Init from doubling the nodes.
  nodes.ClearChildren();
  for (int place = 0; place < kStagesPerChapter; ++place) {
    // Ids are consecutive within a chapter: with a first id of 40, place 2 is stage 42.
    const int stageId = FirstStageOf(info.SuperiorId) + place;
    const InstanceRow* stage = TableManager::TableInstance().GetElement(stageId);
    // A gap in the table costs one node; the later places are still tried.
    if (!stage) continue;

    const auto node = AddRow<InstanceItem>(nodes, nodeTemplate, Join("instanceItem", stageId));
    // Being in the record is what unlocks a stage, even with 0 stars; one that is absent is drawn
    // locked.
    if (const auto found = info.InstanceInfo.find(stageId); found != info.InstanceInfo.end()) {
      node->Init(*stage, found->second.starCount, found->second.count);
    } else {
      node->CloseItem(*stage);
    }
  }
}

void LevelInfo::ShowBossDrops(int chapter) {
  SetTypeOutInfo(Root(), true);
  FillGrid(Find<Grid>("OutInfo/Grid"), Find("OutInfo/Item"), BossDrops(chapter), FillDrop);
}

}  // namespace drossmere
