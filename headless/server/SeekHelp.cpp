/*
 * Runs the legion's mutual help: mates' requests for speed-ups, coins and troops, the player's
 * answers to them, and the player's own appeals. The `LegionHelp` store holds the server's lists;
 * `DataSeekHelp` holds the lists that the screens read, and `SupplyRequests` brings the second up
 * to date from the first. It must therefore follow each change to an open list, or badges and
 * window keep showing the old requests. Answers share `Answer`, which differs by kind only in what
 * giving costs.
 */
#include "UI/SeekHelp/SeekHelp.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Config/Globals.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/Legion/Assist/AssistClocks.h"
#include "UI/SeekHelp/SeekHelp_Corps.h"
#include "UI/SeekHelp/SeekHelp_Money.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "headless/state/Rules.h"
#include "headless/state/SeekHelp.h"
#include "headless/state/Units.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/stores/BuildStore.h"
#include "host/stores/DataLegion.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {
namespace {

// The order matters: `OnMateAsks` casts the position of the typed word to this type, so "coins" at
// position 1 becomes `Coins`. Reordering one list means reordering the other.
enum class Kind { SpeedUps, Coins, Troops };

/// The requests of a kind that wait for the player, and those that mates will make.
struct Lists {
  HelpRequests& open;
  HelpRequests& coming;
};

// Returns references into the store, so that erasing or adding through them changes the server's
// own lists.
Lists ListsOf(Kind kind) {
  LegionHelp& help = Store<LegionHelp>();
  switch (kind) {
    case Kind::SpeedUps:
      return {help.speedUps, help.comingSpeedUps};
    case Kind::Coins:
      return {help.coins, help.comingCoins};
    case Kind::Troops:
      break;
  }
  return {help.troops, help.comingTroops};
}

/// Gives the player the server's lists again and lets the open screens catch up.
void SupplyRequests(Kind kind) {
  // All three lists are handed over whichever kind has changed; `kind` only chooses the tab to
  // redraw. The badges are updated before the check for an open window, since the city shows them
  // without it.
  const LegionHelp& help = Store<LegionHelp>();
  DataSeekHelp& shown = DataSeekHelp::Instance();
  shown.SeekHelpList = help.speedUps;
  shown.MoneyAssist = help.coins;
  shown.CorpsAssist = help.troops;
  shown.AllAssistMoneyNum = CoinsForAll(help.coins);
  shown.UpdateCitySeekHelpBtn();
  if (!IsOpen(UI_SEEKHELP)) return;
  switch (kind) {
    case Kind::SpeedUps:
      return Get<SeekHelp>().Init();
    case Kind::Coins:
      return Get<SeekHelp_Money>().Init();
    case Kind::Troops:
      return Get<SeekHelp_Corps>().Init();
  }
}

/// Takes the player's answer to one request, or with id 0 to each that `give` allows, off the
/// server's list. `give` refuses what it cannot give; a request that is no longer open is refused
/// here.
template <class Give>
void Answer(Kind kind, int requestId, Give give) {
  // Records that a request matched, even if `give` then refuses it. Without this, a player short
  // of coins would be told about the coins and then also that the request is unknown. With id 0
  // and an empty list it stays false, so the prompt appears.
  bool found = false;
  // The test does the giving as well as the choosing, and runs once for each request, so none is
  // paid for twice. If the coins cover two of three requests, two leave the list and the third
  // stays with a refusal.
  std::erase_if(ListsOf(kind).open, [&](const HelpRequestRef& request) {
    if (requestId != 0 && request->id != requestId) return false;
    found = true;
    if (!give(*request)) return false;
    ++request->count;
    return true;
  });
  if (!found) ShowPrompt(kUnknown);
  SupplyRequests(kind);
}

void OnMateAsks(const Arguments& arguments) {
  if (!DataLegion::Instance().InLegion()) throw CommandError("the player is in no legion");
  const auto kind = static_cast<Kind>(arguments.Choice(0, {"speed-up", "coins", "troops"}));
  const auto [open, coming] = ListsOf(kind);
  if (coming.empty()) throw CommandError("no other mate has anything of that kind to ask");
  // Copied before the erase, which destroys the list's own element and would leave a reference to
  // it dangling.
  const HelpRequestRef request = coming.front();
  coming.erase(coming.begin());
  open.push_back(request);
  Remark(Join(request->playerName, " asks the legion for help"));
  SupplyRequests(kind);
}

void StartCooldown(int clockId, double seconds, const BoundValue& badge) {
  // The badge is 0 while the cooldown runs and goes back to 1 when the clock is over. The callback
  // outlives this call, so it holds its own copy of the badge.
  badge.Set(0);
  Host().clock.WhenOver(StartClock(clockId, seconds), [badge] { badge.Set(1); });
}

void ShortenWork(int buildId) {
  const BuildingRef building = BuildStore::GetBuildInfoById(buildId);
  if (!building) return;
  // A building that is upgrading has its upgrade shortened; otherwise the help goes to its other
  // timed work. Work that is already over is left alone, so that it is not started again.
  const TimeCallBack& work =
      building->IsUpgrading ? building->UpgradeTimeCallBack : building->MarkOverTimeCallBack;
  if (work.IsOver()) return;
  // Restarts the timer with what is left after the help: 300 seconds less 60 gives 240. With 40
  // left the result would be -20, so it is held at 0 and the work ends.
  work.Start(std::max(0.0, work.SurplusTime() - Rules().mateHelpSeconds));
  Remark(
      Join("A legion mate has helped: the work is ", Rules().mateHelpSeconds, " seconds shorter"));
}

}  // namespace

void AddSeekHelp(Catalogue& catalogue) {
  catalogue.Sample(UI_SEEKHELP, [] { Open<SeekHelp>().Init(); });
  catalogue.Event("assist", "open the legion help window, where coins and troops are asked for",
                  [](const Arguments&) { GameUI::openUI(UI_LEGIONASSIST); });
  catalogue.Event("mate-asks speed-up|coins|troops", "a legion mate asks the legion for help",
                  OnMateAsks);
}

}  // namespace headless

using namespace headless;

// Counts the lists held here, so callers assign those first and call this afterwards.
void DataSeekHelp::UpdateCitySeekHelpBtn() const {
  const ValueAttribute& values = ValueAttribute::Instance();
  values.SeekSpeed.Set(static_cast<int>(SeekHelpList.size()));
  values.SeekMoney.Set(static_cast<int>(MoneyAssist.size()));
  values.SeekCorps.Set(static_cast<int>(CorpsAssist.size()));
  if (IsOpen(CITY_MAIN)) Get<CityMain>().SetSeekHelpCount(WaitingHelpRequests());
}

void GGameClientMessages::OnSeekHelp(int buildId) {
  Send(Call(__func__, buildId), [=] { ShortenWork(buildId); });
}

// The text goes into the journal only. The answer counts the appeal and starts the cooldown that
// holds its button back.
void GGameClientMessages::OnMessageAssist(std::string_view text) {
  Send(Call(__func__, text), [] {
    ++DataLegion::Instance().MoneyAssistNum;
    StartCooldown(kMoneyAssistClock, Store<LegionHelp>().moneyCooldown,
                  ValueAttribute::Instance().SeekMoneyBtn);
  });
}

void GGameClientMessages::OnCorpsAssist(int corpsId) {
  Send(Call(__func__, corpsId), [] {
    ++DataLegion::Instance().CorpsAssistNum;
    StartCooldown(kCorpsAssistClock, Store<LegionHelp>().corpsCooldown,
                  ValueAttribute::Instance().m_SeekCorpsBtn);
  });
}

// Speeding up a mate's work costs the player nothing, so `give` agrees to whatever matches and a
// plain `Send` is enough. A repeat finds the request gone and is told that it is unknown.
void GGameClientMessages::OnHelpPlayer(int requestId) {
  Send(Call(__func__, requestId),
       [=] { Answer(Kind::SpeedUps, requestId, [](const HelpRequestInfo&) { return true; }); });
}

void GGameClientMessages::OnAllHelpPlayer() {
  Send(Call(__func__),
       [] { Answer(Kind::SpeedUps, 0, [](const HelpRequestInfo&) { return true; }); });
}

void GGameClientMessages::OnHelpMoney(int requestId, std::int64_t playerId) {
  SendSpending(Call(__func__, requestId, playerId), [=] {
    // Each accepted request costs one fixed sum. When `PayOrRefuse` fails it has already shown the
    // prompt, and its false keeps the request in the list for a later try.
    Answer(Kind::Coins, requestId, [](const HelpRequestInfo&) {
      return PayOrRefuse({ITEM_ID::MONEY, Store<LegionHelp>().coinsPerHelp});
    });
    AnnounceStateChange();
  });
}

void GGameClientMessages::OnHelpCorps(int requestId, std::int64_t playerId, int corpsId) {
  SendSpending(Call(__func__, requestId, playerId, corpsId), [=] {
    // The unit type is read from the request itself; the ids of the player and the corps in the
    // message only enter the call text.
    Answer(Kind::Troops, requestId, [](const HelpRequestInfo& request) {
      auto& troops = Store<Army>().troops;
      const auto found = troops.find(request.corpId);
      if (found == troops.end() || found->second.owned <= 0) {
        ShowPrompt(kCannotNow);
        return false;
      }
      // Takes what is there if it is less than a full helping: with 3 owned and 5 per help, 3 go
      // and 0 remain, so the count never drops below zero.
      found->second.owned -= std::min(found->second.owned, Store<LegionHelp>().unitsPerHelp);
      return true;
    });
    AnnounceStateChange();
  });
}

}  // namespace drossmere
