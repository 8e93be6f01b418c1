/*
 * Lists a sweep's rounds and adds up their losses in the same pass, then hands the totals to
 * ShowLosses, which must therefore come after FillGrid.
 */
#include "UI/FIGHTING_MAINUI/FastFightingResult.h"

#include <cstdint>
#include <map>

#include "UI/FIGHTING_MAINUI/Losses.h"
#include "UI/FIGHTING_MAINUI/ResultItem.h"
#include "host/World.h"

namespace drossmere {

void FastFightingResult::OnStart() {
  BindClick("Panel/Bg/Close", &FastFightingResult::OnClickLeave);
}

void FastFightingResult::Initialize(const SweepResultInfo& message) {
  int number = 0;
  std::map<int, std::int64_t> lost;
  FillGrid(Find<Grid>("Panel/Buttom/Panel/Grid"), Find("Panel/Buttom/Panel/Item"), message.result,
           [&](Object row, const SweepResultInfo::Round& round) {
             LuaManager::AddComponent<ResultItem>(row)->SetInfo(++number, round);
             // Two rounds that cost 3 and 4 of one corps leave 7 here; a corps' first loss starts
             // from 0.
             for (const auto& [corpsId, count] : round.corps) lost[corpsId] += count;
           });

  const auto rounds = Find<Label>("Panel/Result/Time");
  // The number of rounds appears only for a sweep that was cut short.
  rounds.SetActive(message.type == SweepResultInfo::kCutShort);
  rounds.SetLabel(message.result.size());
  ShowLosses(Find<Grid>("Panel/Result/Siliders"), Find("Panel/Result/Silider"), lost);
}

void FastFightingResult::OnClickLeave() {
  OnClickClose();
  World::LoadLevelAsync_lua(World::Scene::CITY);
}

}  // namespace drossmere
