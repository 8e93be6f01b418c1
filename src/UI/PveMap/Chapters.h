#pragma once

#include "host/stores/DataPveMap.h"

namespace drossmere {

/// The record of a chapter that is being shown. A missing one is logged.
const PveChapterInfo* FindChapter(int chapter);

bool IsBossStage(const InstanceRow& stage);
/// Null for a chapter without a boss.
const InstanceRow* FindBossStage(int chapter);

}  // namespace drossmere
