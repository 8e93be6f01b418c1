#include "UI/PveMap/Chapters.h"

#include "host/TABLE.h"
#include "host/Text.h"
#include "host/logger.h"

namespace drossmere {

namespace {

/// No column names the boss: it is the stage whose limit of attempts is a multiple of this.
constexpr int kBossAttemptsStep = 5;

}  // namespace

const PveChapterInfo* FindChapter(int chapter) {
  const PveChapterInfo* info = DataPveMap::GetLevelInfo(chapter);
  if (!info) logger::error(Join("LevelInfo is null ", chapter));
  return info;
}

bool IsBossStage(const InstanceRow& stage) {
  return !TABLE::IsInvalidInt32(stage.MaxCount) && stage.MaxCount % kBossAttemptsStep == 0;
}

const InstanceRow* FindBossStage(int chapter) {
  for (const InstanceRow& stage : TableManager::TableInstance().Datas()) {
    if (ChapterOf(stage.index) == chapter && IsBossStage(stage)) return &stage;
  }
  return nullptr;
}

}  // namespace drossmere
