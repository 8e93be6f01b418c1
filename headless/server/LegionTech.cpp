#include "headless/state/LegionTech.h"

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Legion/Tech/LegionTech.h"
#include "UI/Legion/Tech/LegionTechInfo.h"
#include "headless/server/Server.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace headless {

// The server's refusals.
constexpr PromptType kLegionFundsShort{130048};

namespace {

/// Starts the research of the tech's next level, if no research of it runs, a next level exists
/// and the legion can pay for it.
void Research(int techId) {
  auto& researched = Store<LegionTechs>().researched;
  LegionTechRef& record = researched[techId];
  if (!record) {
    const LegionTechRow* const first = FirstLevelOf(techId);
    if (!first) {
      researched.erase(techId);
      return ShowPrompt(kUnknown);
    }
    record = std::make_shared<LegionTechResearchInfo>();
    record->Data = first;
  }
  const LegionTechRow& now = *record->Data;
  if (!record->IsOver) return ShowPrompt(kStillUnderWay);
  if (!TableManager::TableLegionTech().GetElement(now.index + 1) ||
      TABLE::IsInvalidInt32(now.UpgradeNeedMoney)) {
    return ShowPrompt(PromptType::TECH_IS_FULL);
  }
  if (DataLegion::Instance().LegionMoney() < now.UpgradeNeedMoney) {
    return ShowPrompt(kLegionFundsShort);
  }
  record->IsOver = false;
  record->TechTimeCallBack.Start(now.UpgradeNeedTime);
  WatchLegionTech(techId, record);
  RedrawLegionTech(techId);
  // The host's store lowers the funds through the tab, whether it is open or not.
  Get<LegionTech>().ClientUpdateLegionMoney(now.UpgradeNeedMoney);
}

}  // namespace

void RedrawLegionTech(int techId) {
  const LegionTechRow* const first = FirstLevelOf(techId);
  if (first && IsOpen(UI_LEGIONUI)) Get<LegionTech>().UpdateTechItem(first->index);
}

void AddLegionTech(Catalogue& catalogue) {
  catalogue.Sample(UI_LEGIONTECHINFO, [] {
    const std::vector<const LegionTechRow*> techs = DataLegion::Instance().GetNotAttackTech();
    if (techs.empty()) throw CommandError("the sample has no legion tech");
    GameUI::openUI(UI_LEGIONUI);
    const LegionTechRef record = DataLegion::Instance().GetLegionTechData(techs.front()->index);
    if (record && record->Data) return Open<LegionTechInfo>().Init(*record->Data, record->Level);
    Open<LegionTechInfo>().Init(*techs.front(), 0);
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::OnStartLegionTech(int techBaseId) {
  SendSpending(Call(__func__, techBaseId), [techBaseId] { Research(techBaseId); });
}

}  // namespace drossmere
