/*
 * Runs the legion's boss fight on the headless server: donated troops add up, a countdown stands
 * for the fight, and its end decides the outcome. StartFight hands the countdown both to the
 * DataLegion store and to the clock, which calls EndFight once it is over. Donate only raises the
 * totals that EndFight later compares with the boss's need. All state lives in DataLegion, so the
 * boss window is redrawn from it when open and left alone when closed.
 */
#include "headless/state/LegionBoss.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Legion/Boss/LegionBoss.h"
#include "UI/Legion/Boss/LegionBossRewardTips.h"
#include "UI/Legion/Welfare/LegionWelfare.h"
#include "headless/server/Server.h"
#include "headless/state/Rules.h"
#include "headless/state/Units.h"
#include "host/GGameClientMessages.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataLegion.h"
#include "host/tables/Items.h"
#include "host/tables/LegionBoss.h"

namespace drossmere {

namespace headless {

namespace {

const LegionBossRow* PresentBoss() {
  // BossIndex counts the beaten bosses while table rows start at 1, so with 0 beaten the row is 1
  // and with 3 beaten it is 4. Callers must expect null, which they take to mean that no boss is
  // left.
  return TableManager::TableLegionBoss().GetElement(DataLegion::Instance().BossIndex + 1);
}

void RequireLegion() {
  if (!DataLegion::Instance().InLegion()) throw CommandError("the player is in no legion");
}

/// The legion beats the boss when it gave the troops that the fight needs.
void EndFight() {
  DataLegion& legion = DataLegion::Instance();
  const LegionBossRow* const boss = PresentBoss();
  legion.LegionBossCallBack.reset();
  // Reaching the need exactly is enough: for a need of 500, a total of 500 wins and 499 does not.
  // After a loss the totals stay, so later donations build on them.
  if (boss && legion.LegionBossDonate >= boss->AttackNeedSoldier) {
    ++legion.BossIndex;
    // Both totals restart at zero for the next boss, and a surplus is not carried over: 620 given
    // for a need of 500 still leaves 0.
    legion.LegionBossDonate = 0;
    legion.SelfLegionBossDonate = 0;
    Remark(Join("The legion has beaten ", boss->Name));
  } else {
    Remark("The boss has held out");
  }
  if (!IsOpen(UI_LEGIONBOSS)) return;
  Get<LegionBoss>().UpdateData();
  Get<LegionBoss>().StartBoss();
}

void StartFight() {
  DataLegion& legion = DataLegion::Instance();
  const auto& fight = legion.LegionBossCallBack;
  if (!PresentBoss()) return ShowPrompt(kCannotNow);
  // A second countdown would bring a second EndFight, so a start is refused while one runs.
  if (fight && !fight->IsOver()) return ShowPrompt(kStillUnderWay);
  const TimeCallBack countdown;
  countdown.Start(Rules().bossFightSeconds);
  legion.LegionBossCallBack = countdown;
  Host().clock.WhenOver(countdown, EndFight);
  if (IsOpen(UI_LEGIONBOSS)) Get<LegionBoss>().StartBoss();
}

/// Takes the units from the army; each gives the troop value of its type's level.
void Donate(const std::vector<Int2>& picked) {
  // Summed in 64 bits, since the count times the troop value of several unit types can exceed an
  // int.
  std::int64_t value = 0;
  for (const auto [corpsId, count] : picked) {
    Troop& troop = Store<Army>().troops[corpsId];
    // A pick may ask for more than the army still holds: 50 picked with 30 owned takes 30 and
    // counts 30.
    const int given = count < troop.owned ? count : troop.owned;
    const CorpsRow* const row = CorpsAttribute::GetCorpsData(corpsId);
    troop.owned -= given;
    value += std::int64_t{given} * (row ? row->SoldierVal : 0);
  }
  DataLegion& legion = DataLegion::Instance();
  const auto add = [value](int& total) {
    // The sum is formed in 64 bits and capped before it is narrowed, so a total of 2147483600 plus
    // 100 stays at 2147483647 instead of overflowing.
    total =
        static_cast<int>(std::min<std::int64_t>(total + value, std::numeric_limits<int>::max()));
  };
  add(legion.SelfLegionBossDonate);
  add(legion.LegionBossDonate);
  if (IsOpen(UI_LEGIONBOSS)) Get<LegionBoss>().UpdateData();
}

void ShowRewardTips() {
  const LegionBossRow* const boss = PresentBoss();
  const auto& bosses = TableManager::TableLegionBoss();
  // Once the last boss is beaten there is no present row, so the last row of the table stands in.
  // Rows count from 1, which makes Count() its index.
  const LegionBossRow* const shown =
      boss ? boss : bosses.GetElement(static_cast<int>(bosses.Count()));
  const ItemRow* const item =
      shown && !shown->DropOut.empty()
          ? TableManager::TableItem().GetElement(shown->DropOut.front().field1)
          : nullptr;
  if (!item) throw CommandError("the boss table has no reward to show");
  Open<LegionBossRewardTips>().InitByData(*item);
}

}  // namespace

void AddLegionBoss(Catalogue& catalogue) {
  catalogue.Event("legion-boss", "open the legion's boss, as the host does", [](const Arguments&) {
    RequireLegion();
    GameUI::openUI(UI_LEGIONBOSS);
  });
  catalogue.Event("boss-end", "end the running boss fight now", [](const Arguments&) {
    const auto& fight = DataLegion::Instance().LegionBossCallBack;
    if (!fight || fight->IsOver()) throw CommandError("no boss fight runs");
    // This only stops the countdown. The clock's watch from StartFight then runs EndFight, so a
    // fight ended early is judged by the same rule as one that ran its full time.
    fight->Shutdown();
  });
  catalogue.Event("welfare",
                  "open the list of what each legion level brings, which no screen offers",
                  [](const Arguments&) { Open<LegionWelfare>().Init(); });
  catalogue.Sample(UI_LEGIONWELFARE, [] { Open<LegionWelfare>().Init(); });
  catalogue.Sample(UI_LEGIONBOSSREWARDTIPS, [] {
    GameUI::openUI(UI_LEGIONBOSS);
    ShowRewardTips();
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::OnLegionBossStart() { Send(Call(__func__), StartFight); }

void GGameClientMessages::OnLegionBossDonate() {
  // The call text is needed twice: for the check on the next line, and then by SendSpending, which
  // takes it over. It may be moved only after the picks are settled.
  std::string call = Call(__func__);
  // A repeat is refused before it takes the picks, which stay for the next donation.
  std::vector<Int2> picked = IsSpendingUnderWay(call) ? std::vector<Int2>{} : TakeBossDonations();
  SendSpending(std::move(call), [picked = std::move(picked)] { Donate(picked); });
}

}  // namespace drossmere
