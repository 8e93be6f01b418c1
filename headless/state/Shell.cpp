#include "headless/state/Shell.h"

#include <array>

#include "headless/state/Loader.h"
#include "host/stores/AccountInfo.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace headless {

static void Read(const Place& place, Int4& out) {
  std::array<int, 4> cell{};
  Read(place, cell);
  out = {cell[0], cell[1], cell[2], cell[3]};
}

static void Describe(Fields& in, GuideStep& step) {
  in("Type", step.Type)("Text", step.Text)("Arrow", step.Arrow);
  in("InterfaceType", step.InterfaceType)("Region", step.Region)("target", step.target);
  in("skipRule", step.skipRule)("skipArguments", step.skipArguments);
}

static void Describe(Fields& in, SampleGuide& guide) { in("steps", guide.steps); }

static void Describe(Fields& in, LevelHintRow& row) {
  in("index", row.index)("Type", row.Type)("Image", row.Image)("Name", row.Name);
  in("Title", row.Title)("Level", row.Level)("NewLevel", row.NewLevel);
}

static void Describe(Fields& in, VipRow& row) {
  in("index", row.index)("Level", row.Level)("RightsCount", row.RightsCount);
  in("Describe1", row.Describe1)("Describe2", row.Describe2)("Describe3", row.Describe3);
  in("Exp", row.Exp)("DayExp", row.DayExp);
}

static void Describe(Fields& in, GrowGuideRow& row) {
  in("text", row.text)("atlas", row.atlas)("image", row.image);
}

static void Describe(Fields& in, Growth& growth) {
  in("hintsByLevel", growth.hintsByLevel)("advice", growth.advice);
}

static void Describe(Fields& in, AccountInfo& account) {
  in("IsPasser", account.IsPasser)("Account", account.Account)("IsFBHead", account.IsFBHead);
}

void LoadShell(Loader& load) {
  load.Table<LevelHintRow>("TableLevelHint");
  load.Table<VipRow>("TableVip");
  load.File<Growth>("tables/Growth.json");
  load.File<SampleGuide>("samples/Guide.json");
  load.Player<AccountInfo>("AccountInfo");
}

}  // namespace headless

using namespace headless;

const ConfigTable<LevelHintRow>& TableManager::TableLevelHint() {
  return Store<ConfigTable<LevelHintRow>>();
}

std::span<const int> TableManager::GetLevelHint(int level) {
  const auto& hints = Store<Growth>().hintsByLevel;
  const auto found = hints.find(level);
  if (found == hints.end()) return {};
  return found->second;
}

std::span<const GrowGuideRow> TableManager::GetGrowGuideDatas() { return Store<Growth>().advice; }

const ConfigTable<VipRow>& TableManager::TableVip() { return Store<ConfigTable<VipRow>>(); }

const VipRow* PlayerInfo::VipData() const { return TableManager::TableVip().GetElement(VipLevel); }

AccountInfo& AccountInfo::Instance() { return Store<AccountInfo>(); }

}  // namespace drossmere
