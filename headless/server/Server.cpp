/*
 * Carries requests, scene loads, payments and refusals for the areas of the server. A request goes
 * to the outbox with its answer wrapped by `Announcing`, so the stores change first and the
 * screens hear of it afterwards. Spending and battle requests add guards on top of that path.
 * `StartLayer` sets up the hooks and the layer before the first scene is entered.
 */
#include "headless/server/Server.h"

#include <array>
#include <optional>
#include <utility>

#include "Config/Globals.h"
#include "Layer.h"
#include "UI/Legion/LegionShop.h"
#include "headless/state/Items.h"
#include "headless/state/LegionShop.h"
#include "headless/state/LegionTech.h"
#include "headless/state/Player.h"
#include "host/Common.h"
#include "host/World.h"

namespace drossmere {

namespace headless {

namespace {

/// An answer tells the screens that the stores have changed.
Action Announcing(Action answer) {
  // A null answer stays null; wrapping it would turn an unanswered request into one that announces
  // a change.
  if (!answer) return nullptr;
  return [answer = std::move(answer)] {
    answer();
    AnnounceStateChange();
  };
}

}  // namespace

void Send(std::string call, Action answer) {
  // Copied before `call` is moved from; the kind of a plain request is its full text.
  std::string kind = call;
  Host().outbox.Request(std::move(call), Announcing(std::move(answer)), std::move(kind));
}

namespace {

struct BattleUnderWay {
  bool set = false;
};

}  // namespace

void LoadScene(std::string call, Action enter) {
  Host().journal.Add(Journal::Kind::Scene, std::move(call));
  Host().outbox.Queue([enter = std::move(enter)] {
    // The flag and the windows are cleared before `enter`, so that whatever the new scene sets or
    // opens is not undone.
    Store<BattleUnderWay>().set = false;
    Host().windows.CloseAll();
    enter();
  });
}

bool IsBattleUnderWay() { return Store<BattleUnderWay>().set; }

void SetBattleUnderWay() { Store<BattleUnderWay>().set = true; }

void SendBattleRequest(std::string call, Action answer) {
  SendSpending(std::move(call), [answer = std::move(answer)] {
    // Tested when the answer runs, not when the request is sent: a second request may be sent
    // before the first answer has set the flag.
    if (IsBattleUnderWay()) return ShowPrompt(kStillUnderWay);
    answer();
  });
}

void SendSpending(std::string call, Action answer, std::string kind) {
  // By default the arguments are part of the kind, so the same call for another building or item
  // is not held up.
  if (kind.empty()) kind = call;
  // The refusal of a repeat is of no kind: once the first is answered, the next goes through.
  if (IsSpendingUnderWay(kind)) {
    return Host().outbox.Request(std::move(call), Announcing([] { ShowPrompt(kStillUnderWay); }));
  }
  Host().outbox.Request(std::move(call), Announcing(std::move(answer)), std::move(kind));
}

bool IsSpendingUnderWay(std::string_view kind) { return Host().outbox.IsUnderWay(kind); }

bool PayMaterialOrRefuse(int material, int need, int agreed) {
  if (PayMaterial(material, need, agreed)) return true;
  // Finds out why the payment failed. With 10 needed and 6 held the shortfall is 4: if the player
  // agreed to 0, the material is short; if to 4, only the gold for it can be lacking.
  if (Shortfall(material, need) > agreed) {
    ShowPrompt(kMaterialShort, CostText(std::array{Int2{material, need}}));
  } else {
    ShowPrompt(PromptType::GOLD_NOT_ENOUGH);
  }
  return false;
}

bool PayOrRefuse(Int2 cost) {
  if (Pay(cost)) return true;
  if (cost.field1 == ITEM_ID::GOLD) {
    ShowPrompt(PromptType::GOLD_NOT_ENOUGH);
  } else if (cost.field1 == ITEM_ID::MONEY) {
    ShowPrompt(PromptType::MONEY_NOT_ENOUGH);
  } else {
    ShowPrompt(kMaterialShort, CostText(std::array{cost}));
  }
  return false;
}

void Remark(std::string text) { Host().journal.Add(Journal::Kind::Remark, std::move(text)); }

bool IsOpen(ScreenKey key) { return Host().windows.RootOf(key) != Object(); }

// The hooks and the layer must be in place before the login scene is entered, and forgetting the
// old layer comes first so that it does not undo them.
void StartLayer() {
  Host().ForgetLayer();
  Store<Standing>().onStateChange = [] {
    RefreshTaskProgress();
    RefreshHub();
    // The legion shop's ticket and contribution lines, whichever tab shows.
    if (IsOpen(UI_LEGIONUI)) Get<LegionShop>().UpdateRefresh();
  };
  Store<LegionShopOffer>().onRenew = RefreshLegionShop;
  Store<LegionTechs>().onFinish = RedrawLegionTech;
  // `emplace` destroys a layer still held here before it builds the new one.
  Store<std::optional<Layer>>().emplace();
  EnterLoginScene();
}

}  // namespace headless

using namespace headless;

// Any scene other than the city leads to the PVP map.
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
