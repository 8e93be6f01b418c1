#include "headless/server/Server.h"

#include <optional>
#include <utility>

#include "Config/Globals.h"
#include "Layer.h"
#include "headless/state/Items.h"
#include "headless/state/LegionShop.h"
#include "headless/state/LegionTech.h"
#include "headless/state/Player.h"
#include "host/Common.h"
#include "host/World.h"

namespace drossmere {

namespace headless {

void Send(std::string call, Action answer) {
  if (!answer) return Host().outbox.Request(std::move(call), nullptr);
  Host().outbox.Request(std::move(call), [answer = std::move(answer)] {
    answer();
    AnnounceStateChange();
  });
}

namespace {

struct BattleUnderWay {
  bool set = false;
};

}  // namespace

void LoadScene(std::string call, Action enter) {
  Host().journal.Add(Journal::Kind::Scene, std::move(call));
  Host().outbox.Queue([enter = std::move(enter)] {
    Store<BattleUnderWay>().set = false;
    Host().windows.CloseAll();
    enter();
  });
}

bool IsBattleUnderWay() { return Store<BattleUnderWay>().set; }

void SetBattleUnderWay() { Store<BattleUnderWay>().set = true; }

void SendBattleRequest(std::string call, Action answer) {
  Send(std::move(call), [answer = std::move(answer)] {
    if (IsBattleUnderWay()) return Remark("The server refuses: a battle is already under way");
    answer();
  });
}

bool PayOrRefuse(Int2 cost) {
  if (Pay(cost)) return true;
  ShowPrompt(cost.field1 == ITEM_ID::GOLD ? PromptType::GOLD_NOT_ENOUGH
                                          : PromptType::MONEY_NOT_ENOUGH);
  return false;
}

void Remark(std::string text) { Host().journal.Add(Journal::Kind::Remark, std::move(text)); }

bool IsOpen(ScreenKey key) { return Host().windows.RootOf(key) != Object(); }

void StartLayer() {
  Host().ForgetLayer();
  Store<Standing>().onStateChange = [] {
    RefreshTaskProgress();
    RefreshHub();
  };
  Store<LegionShopOffer>().onRenew = RefreshLegionShop;
  Store<LegionTechs>().onFinish = RedrawLegionTech;
  Store<std::optional<Layer>>().emplace();
  EnterLoginScene();
}

}  // namespace headless

using namespace headless;

void World::LoadLevelAsync_lua(Scene scene) {
  if (scene == Scene::CITY) {
    LoadScene("LoadLevel(CITY)", EnterCity);
  } else {
    LoadScene("LoadLevel(PVP)", EnterPvpMap);
  }
}

void World::ReturnCity() { LoadScene(Call("ReturnCity"), EnterCity); }

void World::EnterWorld() { LoadScene(Call("EnterWorld"), EnterCity); }

}  // namespace drossmere
