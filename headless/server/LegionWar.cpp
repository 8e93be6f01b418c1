#include "headless/server/LegionWar.h"

#include <algorithm>
#include <vector>

#include "Config/Globals.h"
#include "UI/Legion/War/DeclareWar.h"
#include "UI/Legion/War/LegionWar.h"
#include "headless/server/Server.h"
#include "headless/state/LegionWar.h"
#include "host/GGameClientMessages.h"
#include "host/GameUI.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace headless {
namespace {

WarCandidate* FindCandidate(int legionId) {
  auto& candidates = Store<WarSamples>().candidates;
  const auto found = std::ranges::find(
      candidates, legionId, [](const WarCandidate& candidate) { return candidate.legion.id; });
  return found == candidates.end() ? nullptr : &*found;
}

/// Lays out the enemy camp as the server sends it at the start of a war with that legion.
void EnterWarWith(const WarCandidate& enemy) {
  LegionWarAttribute& war = LegionWarAttribute::Instance();
  war.TargetInfo = Store<WarSamples>().enemyCamp;
  war.TargetInfo.LegionId = enemy.legion.id;
  war.TargetInfo.Name = enemy.legion.name;
  if (WarCandidate* const candidate = FindCandidate(enemy.legion.id)) {
    candidate->state = kCandidateAtWar;
  }
}

/// A war needs an enemy: when there is none, the first legion that is free to be fought is it.
bool EnsureEnemy() {
  if (!LegionWarAttribute::Instance().TargetInfo.WarBuildList.empty()) return true;
  const auto& candidates = Store<WarSamples>().candidates;
  const auto free = std::ranges::find(candidates, kCandidateFree, &WarCandidate::state);
  if (free == candidates.end()) return false;
  EnterWarWith(*free);
  return true;
}

/// The war is over: the camps are emptied of defenders and the enemy is gone. An enemy that has
/// not been sent to rest is free again.
void EndWar() {
  LegionWarAttribute& war = LegionWarAttribute::Instance();
  WarCandidate* const enemy = FindCandidate(war.TargetInfo.LegionId);
  if (enemy && enemy->state == kCandidateAtWar) enemy->state = kCandidateFree;
  war.TargetInfo = {};
  war.SelfInfo.Value = 0;
  war.ReportDatas.clear();
  for (WarBuildInfo& building : war.SelfInfo.WarBuildList) {
    building.Players.clear();
    building.IsDie = false;
  }
  war.IsAttacker = false;
  war.PlayerFail = false;
  war.PlayerCD.Shutdown();
  war.WarCpCD.Shutdown();
  war.WarTimeCallBack.Shutdown();
}

/// The enemy rests after the war, and cannot be declared on meanwhile.
void SendEnemyToRest() {
  const WarSamples& samples = Store<WarSamples>();
  LegionWarAttribute& war = LegionWarAttribute::Instance();
  WarCandidate* const enemy = FindCandidate(war.TargetInfo.LegionId);
  if (!enemy) return;
  enemy->state = kCandidateResting;
  enemy->restSeconds = samples.restSeconds;
  war.DeclareTimes[enemy->legion.id].Start(samples.restSeconds);
}

/// A resting legion starts its rest when the server first tells of it, and is free once it is over.
void StartRests() {
  LegionWarAttribute& war = LegionWarAttribute::Instance();
  for (WarCandidate& candidate : Store<WarSamples>().candidates) {
    if (candidate.state != kCandidateResting) continue;
    const auto [rest, isNew] = war.DeclareTimes.try_emplace(candidate.legion.id);
    if (isNew) {
      rest->second.Start(candidate.restSeconds);
    } else if (rest->second.IsOver()) {
      candidate.state = kCandidateFree;
    }
  }
}

void ListCandidates() {
  StartRests();
  std::vector<WarCandidateInfo> legions;
  std::vector<int> states;
  for (const WarCandidate& candidate : Store<WarSamples>().candidates) {
    if (candidate.legion.id == DataLegion::Instance().LegionId) continue;
    legions.push_back(candidate.legion);
    states.push_back(candidate.state);
  }
  Get<DeclareWar>().Init(legions, states);
}

void Declare(int legionId) {
  const WarCandidate* const enemy = FindCandidate(legionId);
  const WarPhase phase = LegionWarAttribute::Instance().WarType;
  if (!DataLegion::Instance().InLegion() || !enemy || enemy->state != kCandidateFree ||
      phase == WarPhase::Preparation || phase == WarPhase::Fighting) {
    return ShowPrompt(kCannotNow);
  }
  EndWar();
  EnterWarWith(*enemy);
  LegionWarAttribute::Instance().IsAttacker = true;
  MoveWarTo(WarPhase::Preparation);
}

void OnPhase(const Arguments& arguments) {
  const auto phase = static_cast<WarPhase>(arguments.Choice(0, {"0", "1", "2", "3"}));
  if (!DataLegion::Instance().InLegion()) throw CommandError("the player is in no legion");
  if (phase != WarPhase::Normal && !EnsureEnemy()) {
    throw CommandError("no legion is free to go to war with");
  }
  MoveWarTo(phase);
}

}  // namespace

void MoveWarTo(WarPhase phase) {
  const WarSamples& samples = Store<WarSamples>();
  LegionWarAttribute& war = LegionWarAttribute::Instance();
  war.WarType = phase;
  switch (phase) {
    case WarPhase::Normal:
      EndWar();
      break;
    case WarPhase::Preparation:
      war.IsWin = false;
      war.WarTimeCallBack.Start(samples.preparationSeconds);
      break;
    case WarPhase::Fighting:
      war.WarTimeCallBack.Start(samples.fightingSeconds);
      break;
    case WarPhase::Rest:
      war.IsWin = war.SelfInfo.Value > war.TargetInfo.Value;
      war.PlayerFail = false;
      war.WarTimeCallBack.Start(samples.restSeconds);
      SendEnemyToRest();
      break;
  }
  RefreshWarMap();
}

void RefreshWarMap() {
  // Each phase may bring another camp, whose models the map makes anew.
  LegionWar& map = Get<LegionWar>();
  map.UpdateBuildModel();
  map.UpdateInfo();
}

void AddLegionWar(Catalogue& catalogue) {
  catalogue.Event("war-phase 0|1|2|3",
                  "move the legion war to a phase: normal, preparation, fighting or rest", OnPhase);
  catalogue.Sample(UI_DECLAREWAR, [] {
    GameUI::openUI(UI_DECLAREWAR);
    GGameClientMessages::AskDeclareWarList();
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::AskDeclareWarList() { Send(Call(__func__), ListCandidates); }

void GGameClientMessages::OnDeclareWar(int legionId) {
  Send(Call(__func__, legionId), [legionId] { Declare(legionId); });
}

}  // namespace drossmere
