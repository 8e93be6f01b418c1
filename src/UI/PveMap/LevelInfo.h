#pragma once

#include "host/Component.h"
#include "host/stores/DataPveMap.h"

namespace drossmere {

/// A chapter's page of the map: its stages, and the equipment that its boss can drop.
class LevelInfo final : public Component {
 public:
  /// Shows or hides the boss's drops on a page.
  static void SetTypeOutInfo(Object page, bool shown);

  /// Without the chapter's record the page has no stages.
  void Init(int chapter);

 private:
  void AddStages(const PveChapterInfo& info);
  void ShowBossDrops(int chapter);
};

}  // namespace drossmere
