/*
 * Enters the player's own city or visits another, and keeps an open hub in step with the player's
 * state. Both entries set the visit flag before they open the hub, and a refresh reads it to leave
 * the player's own power and population out during a visit. The figures last told are stored, so
 * that a refresh reacts only to a change.
 */
#include <utility>

#include "UI/CityMainUI/CityMain.h"
#include "headless/server/Server.h"
#include "headless/state/Events.h"
#include "headless/state/Player.h"
#include "headless/state/SeekHelp.h"
#include "host/GGameClientMessages.h"
#include "host/stores/CorpsAttribute.h"

namespace drossmere {

namespace headless {
namespace {

/// What the hub was last told.
struct HubFigures {
  int power = 0;
  int population = 0;
};

HubFigures PresentFigures() {
  return {PlayerInfo::Instance().TotalFight, CorpsAttribute::GetAllPopulation()};
}

void OnVisit(const Arguments&) {
  if (!IsOpen(CITY_MAIN)) throw CommandError("a visit can start only from the city");
  VisitCity(Store<Neighbour>());
}

}  // namespace

void VisitCity(VisitAttribute city) {
  LoadScene("LoadLevel(CITY)", [city = std::move(city)] {
    VisitAttribute::Instance() = city;
    VisitAttribute::Instance().IsVisit = true;
    auto& hub = Open<CityMain>();
    hub.InitalizeTargetInfo();
    hub.OnUpdatePower(city.VisitPlayerInfo.TotalFight);
  });
}

void EnterCity() {
  Host().windows.CloseAll();
  Store<Standing>().arrived = true;
  VisitAttribute::Instance().IsVisit = false;
  // Stored before the refresh below, which then finds no difference and plays no animation on
  // arrival.
  Store<HubFigures>() = PresentFigures();

  auto& hub = Open<CityMain>();
  hub.InitializeInfo();
  hub.OnUpdatePower(PlayerInfo::Instance().TotalFight);
  RefreshHub();
  ShowUnseenAttacks();
}

void RefreshHub() {
  if (!IsOpen(CITY_MAIN)) return;
  auto& hub = Get<CityMain>();
  hub.UpdatePlayerInfo();
  hub.SetSeekHelpCount(WaitingHelpRequests());
  hub.CheckActive();
  if (VisitAttribute::Instance().IsVisit) return;

  const HubFigures now = PresentFigures();
  // The exchange stores the new figures and hands back the old. Power going from 100 to 120 is
  // animated once, since the next refresh compares 120 with 120.
  const HubFigures told = std::exchange(Store<HubFigures>(), now);
  if (now.power != told.power) {
    hub.OnUpdatePower(now.power);
    hub.AtkValueAnim();
  }
  if (now.population != told.population) hub.PeopleChanged();
}

void AddHub(Catalogue& catalogue) {
  catalogue.Sample(CITY_MAIN, EnterCity);
  catalogue.Event("visit", "go to another player's city", OnVisit);
  catalogue.Event("quit", "press the phone's back key, which asks whether to quit",
                  [](const Arguments&) { GameUI::openUI(UI_EXIT); });
}

}  // namespace headless

}  // namespace drossmere
