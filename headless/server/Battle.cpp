/*
 * Takes a battle from the request that starts it to the open battle screen, and answers requests
 * for sweeps, replays and the defence formation. `LoadBattle` journals the call and gives its
 * `BattleSetup` to `LoadScene`, whose callback runs `EnterBattle`. That fills `Battlefield` and
 * `FightingManager`, musters the units and opens the screen, in that order. Both stores describe
 * the same battle, and `BattleScene` ends it when the screen hides. The samples for the screens
 * call `EnterBattle` directly, without the loading.
 */
#include "headless/server/Battle.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "Config/Globals.h"
#include "UI/FIGHTING_MAINUI/FastFightingResult.h"
#include "UI/FIGHTING_MAINUI/FightMainCommon.h"
#include "UI/FIGHTING_MAINUI/FormationSave.h"
#include "headless/server/Battlefield.h"
#include "headless/server/Chat.h"
#include "headless/server/Server.h"
#include "headless/state/Battle.h"
#include "headless/state/Events.h"
#include "headless/state/Items.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/LuaManager.h"
#include "host/VideoManager.h"
#include "host/World.h"
#include "host/stores/AnchorAttribute.h"

// The battle scene: its loading, sweeps and the samples.

namespace drossmere {

namespace headless {
namespace {

using enum FIGHTING_TYPE;

/// In the order of `FIGHTING_TYPE`.
const std::initializer_list<std::string_view> kBattleNames{
    "PVE",          "PVP",           "FORMATION",      "FORMATION_LEGION_WAR",
    "VIDEO",        "FAST_FIGHTING", "FIRST_FIGHTING", "TEACH",
    "PATH_OF_HERO", "WANTED",        "LEGION_WAR"};

/// Ends the battle with its screen, however that closes.
class BattleScene final : public Component {
  // An empty `Battlefield` has the state FIGHTING_OVER, so commands that ask for another state are
  // refused from here on. The timer has to stop too, or it would run out for a battle that is
  // gone.
  void OnHide() override {
    Store<Battlefield>() = {};
    FightingManager::Instance().Timer.Shutdown();
    UpdateComponentManager::SetSpeed(1);
  }
};

// Builds a castle at full health. With 1000 as `castleHp` and 50 as `castleHpPerLevel`, an owner
// at level 10 gets 1000 + 50 * 10 = 1500 for both `MAXHP` and `CURHP`.
CastleInfo CastleOf(const PlayerProfile& owner, int feat) {
  const int hp = Rules().castleHp + Rules().castleHpPerLevel * owner.Level;
  return {.Name = owner.Name,
          .VipLevel = owner.IsVip ? 1 : 0,
          .Level = owner.Level,
          .Head = owner.Head,
          .HeadUrl = owner.HeadUrl,
          .Country = owner.Country,
          .Feat = feat,
          .MAXHP = hp,
          .CURHP = hp};
}

void EnterBattle(BattleSetup setup) {
  // Has to come before the stores are filled: if a battle's screen is among the windows, closing
  // it runs `BattleScene::OnHide`, which would empty the new `Battlefield` and stop the new timer.
  Host().windows.CloseAll();
  if (setup.enemy.Name.empty()) setup.enemy.Name = Store<SampleEnemy>().name;
  Store<Battlefield>() = {setup, FIGHTING_STATE::LAYOUT};

  // Assigning a fresh manager drops the corps, castles and loot of the battle before. The
  // reference is to the shared instance, so the lines below write to that and not to a copy.
  FightingManager& battle = FightingManager::Instance() = {};
  battle.FightingType = setup.type;
  battle.InstanceID = setup.instanceId;
  battle.IsPve = setup.type == PVE;
  battle.PvpType = setup.pvpType;
  battle.LeftCorps.Castle = CastleOf(PlayerInfo::Instance(), PlayerInfo::Instance().Feat);
  // A formation is arranged without an opponent, so the right side keeps the castle of the fresh
  // manager.
  if (setup.type != FORMATION && setup.type != FORMATION_LEGION_WAR) {
    battle.RightCorps.Castle = CastleOf(setup.enemy, setup.enemyFeat);
  }
  Muster(setup);

  auto& screen = Open<FightMainCommon>();
  // Without its layout the screen was not built, which has been reported.
  if (!screen.Root()) return;
  // The component hangs on the screen's root, so that it hides along with the screen and no
  // closing path has to end the battle itself.
  LuaManager::AddComponent<BattleScene>(screen.Root());
  if (setup.type == PVP) {
    // Worked out on entry, so the loot on show follows the player's rank as the raid begins. Among
    // the kinds of battle, PVP is the one that gets its timer here.
    const RaidPrize prize = PrizeForBeating(setup.enemy);
    battle.MayLootMoney = prize.money;
    battle.MayLootFeat = prize.feat;
    RunBattleTimer(Rules().scoutingSeconds);
  }
  screen.InitializeFighting();
  if (setup.type == TEACH) screen.TeachCloseAutoAir();
}

// Answers with rounds from the sample enemy's sweep. If that holds 5 rounds, a request for 10 gets
// all 5 and is marked `kCutShort`, while a request for 3 gets the first 3.
void AnswerSweep(int rounds) {
  if (!IsBattleAt(FIGHTING_STATE::LAYOUT)) return ShowPrompt(kCannotNow);
  // Set before the result opens, so that a second sweep of the same battle fails the check above
  // and cannot pay out again.
  Store<Battlefield>().state = FIGHTING_STATE::FIGHTING_OVER;
  SweepResultInfo answer{.result = Store<SampleEnemy>().sweep};
  if (std::ssize(answer.result) < rounds) {
    answer.type = SweepResultInfo::kCutShort;
  } else {
    // A negative count would become a huge size in the cast, so it is raised to 0 first, which
    // leaves an empty result.
    answer.result.resize(static_cast<std::size_t>(std::max(rounds, 0)));
  }
  // Runs over the trimmed answer, so that the player gets just what the result window lists.
  for (const SweepResultInfo::Round& round : answer.result) {
    for (const auto& [itemId, count] : round.item) AddItem(itemId, count);
  }
  Open<FastFightingResult>().Initialize(answer);
}

// Samples

constexpr int kSampleStage = 1;
constexpr int kSampleGuide = 1;
constexpr int kSampleFeat = 520;
constexpr int kSampleInvitedHero = 3;
const AnchorInfo kSampleReport{.id = 31, .video_id = 7};

// The kinds that get no enemy here leave the name empty, and `EnterBattle` fills in the sample
// enemy's.
BattleSetup SampleBattle(FIGHTING_TYPE type) {
  BattleSetup setup{.type = type, .rewards = {{ITEM_ID::MONEY, 600}, {ITEM_ID::RARE, 2}}};
  if (type == PVP || type == LEGION_WAR || type == VIDEO) {
    setup.enemy = Store<Neighbour>().VisitPlayerInfo;
    setup.enemyFeat = kSampleFeat;
  }
  if (type == PATH_OF_HERO) setup.invitedHero = kSampleInvitedHero;
  return setup;
}

void OnBattle(const Arguments& arguments) {
  // The position of the name found becomes the enum value, which is why the list has to keep the
  // enum's order.
  const auto type = static_cast<FIGHTING_TYPE>(arguments.Choice(0, kBattleNames));
  if (!DataStore::CanUsed()) throw CommandError("the player has not entered the world yet");
  if (type == VIDEO) {
    AnchorInfo report = kSampleReport;
    report.name = Store<Neighbour>().VisitPlayerInfo.Name;
    VideoManager::Instance().PlayVideo(report.video_id);
    // `PlayVideo` sets `m_AnchorInfo` to null, so the report can be stored only after that call.
    VideoManager::Instance().m_AnchorInfo = std::make_shared<AnchorInfo>(std::move(report));
  } else if (type == TEACH) {
    World::LoadLevelAsync_lua(World::Teach{kSampleStage, kSampleGuide});
  } else if (type == FAST_FIGHTING) {
    World::LoadLevelAsync_lua(World::Sweep{kSampleStage});
  } else {
    LoadBattle(SampleBattle(type));
  }
}

void ShowSampleResult() {
  EnterBattle(SampleBattle(PVE));
  DeployAll();
  BeginBattle();
  // Multiplies before it divides, since 9 / 10 alone is 0 in whole numbers. A castle of 1500 is
  // left with 1350.
  SetCastleHp(CAMP_ENUM::LEFT, FightingManager::Instance().LeftCorps.Castle->MAXHP * 9 / 10);
  EndBattle(true);
}

// `EnterBattle` leaves the battle at LAYOUT, the one state in which `AnswerSweep` accepts the
// request sent here.
void ShowSampleSweep() {
  EnterBattle(SampleBattle(FAST_FIGHTING));
  DeployAll();
  GGameClientMessages::FastFighting(kSampleStage, 10);
}

}  // namespace

void LoadBattle(BattleSetup setup) {
  // Each optional part brings its own comma. A replay with id 7 and sharer 31 reads
  // "LoadLevel(FIGHTING, VIDEO, 7, 31)". The text is built before `setup` is moved into the
  // callback below.
  const std::string call =
      Join("LoadLevel(FIGHTING, ", kBattleNames.begin()[static_cast<int>(setup.type)],
           setup.instanceId ? Join(", ", setup.instanceId) : "",
           setup.sharerId ? Join(", ", *setup.sharerId) : "",
           setup.guideId ? Join(", ", *setup.guideId) : "", ")");
  SetBattleUnderWay();
  LoadScene(call, [setup = std::move(setup)] {
    SetBattleUnderWay();
    EnterBattle(setup);
  });
}

bool IsBattleAt(FIGHTING_STATE state) {
  // The state alone is not enough, as `EnterBattle` sets LAYOUT before it opens the screen.
  return IsOpen(FIGHTING_MAINUI) && Store<Battlefield>().state == state;
}

void AddBattle(Catalogue& catalogue) {
  catalogue.Event("battle KIND", "load a sample battle of a kind, such as PVE, PVP or VIDEO",
                  OnBattle);
  AddDeploymentEvents(catalogue);
  AddCombatEvents(catalogue);

  catalogue.Sample(FIGHTING_MAINUI, [] { EnterBattle(SampleBattle(PVE)); });
  catalogue.Sample(FIGHTING_FIGHTRESULT, ShowSampleResult);
  catalogue.Sample(UI_FASTFIGHTING_RESULT, ShowSampleSweep);
  catalogue.Sample(UI_FORMATIONSAVE, [] {
    EnterBattle(SampleBattle(PVE));
    Open<FormationSave>().SetType(FormationSave::Type::Load);
  });
}

}  // namespace headless

using namespace headless;

void World::LoadLevelAsync_lua(DefenceFormation) { LoadBattle({.type = FIGHTING_TYPE::FORMATION}); }

void World::LoadLevelAsync_lua(Sweep battle) {
  LoadBattle({.type = FIGHTING_TYPE::FAST_FIGHTING, .instanceId = battle.stageId});
}

// This host runs no guides: the journal tells which would start.
void World::LoadLevelAsync_lua(Teach battle) {
  LoadBattle(
      {.type = FIGHTING_TYPE::TEACH, .instanceId = battle.stageId, .guideId = battle.guideId});
}

void VideoManager::PlayVideo(int videoId, std::optional<std::int64_t> sharerId) {
  Host().journal.Add(Journal::Kind::Platform,
                     sharerId ? Call("PlayVideo", videoId, *sharerId) : Call("PlayVideo", videoId));
  // Clears the report of an earlier replay. A caller with a report of its own stores it after this
  // call, as `OnBattle` does.
  m_AnchorInfo = nullptr;
  BattleSetup setup = SampleBattle(FIGHTING_TYPE::VIDEO);
  setup.instanceId = videoId;
  setup.sharerId = sharerId;
  LoadBattle(setup);
}

void GGameClientMessages::AskDefFormation() {
  Send(Call(__func__), [] { World::LoadLevelAsync_lua(World::DefenceFormation{}); });
}

void GGameClientMessages::FastFighting(int stageId, int rounds) {
  // The stage goes into the journal only; the sample sweep is the same for each stage.
  SendSpending(Call(__func__, stageId, rounds), [rounds] { AnswerSweep(rounds); });
}

void GGameClientMessages::StopAttackPvp() { Unanswered(__func__); }
void GGameClientMessages::OnLegionCancelAttack() { Unanswered(__func__); }
void GGameClientMessages::OnLeaveLegionDefen() { Unanswered(__func__); }

void GGameClientMessages::ChatMessageVideo(const AnchorInfo& report) {
  const auto& defences = AnchorAttribute::Instance().Anchors_Def;
  // A report counts as a defence if its id is among `Anchors_Def`, and as an attack otherwise.
  // Null entries in that list are passed over.
  const bool defence = std::any_of(defences.begin(), defences.end(), [&report](const AnchorRef& r) {
    return r && r->id == report.id;
  });
  const ChatContext kind = defence ? ChatContext::SharedDefence : ChatContext::SharedAttack;
  // Copies what it needs, because `report` is a reference and may be gone by the time the answer
  // runs.
  Send(Call(__func__, report.id), [videoId = report.video_id, opponent = report.name, kind] {
    ShareReplay(videoId, opponent, kind);
  });
}

}  // namespace drossmere
