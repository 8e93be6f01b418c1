#include "headless/server/Server.h"

namespace drossmere {
namespace headless {

void EnterPvpMap() {
  Host().windows.CloseAll();
  GameUI::openUI(UI_NEWPVP);
}

void AddRaids(Catalogue&) {}

}  // namespace headless
}  // namespace drossmere
