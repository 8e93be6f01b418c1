/*
 * Fills both sides of a battle and carries out what the player deploys, saves or fires. Muster
 * lists the available units and planes in FightingManager; taps, the deploy command and formations
 * then pick from those lists through DeployFirst, which adds to the creatures of LeftCorps. Taps,
 * the command and presets place units only during LAYOUT, and air strikes need FIGHTING. The lists
 * must be filled before a formation is deployed, because a saved unit is matched against them.
 */
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "Config/Globals.h"
#include "UI/FIGHTING_MAINUI/FightMainCommon.h"
#include "headless/server/Battlefield.h"
#include "headless/server/Server.h"
#include "headless/state/Battle.h"
#include "headless/state/Planes.h"
#include "headless/state/Rules.h"
#include "headless/state/Units.h"
#include "host/GGameClientMessages.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataHero.h"

// What the player puts on the field: units, saved formations and air strikes.

namespace drossmere {

namespace headless {
namespace {

/// A saved formation stands in ranks of this many, with room for the largest unit.
constexpr int kRankLength = 6;
constexpr int kCellsPerUnit = 2;

// Units

std::optional<DeployUnitInfo> HeroUnit(int tableId, int star, bool invited) {
  const HeroRow* const hero = TableManager::TableHero().GetElement(tableId);
  // An id without a row gives no unit at all, whereas a hero whose picture is missing is still
  // listed, with an empty picture.
  if (!hero) return std::nullopt;
  const std::string* const picture = hero->FindHeadPicture(star);
  return DeployUnitInfo{tableId, picture ? *picture : "", true, invited};
}

void ListUnits(FightingManager& battle, std::optional<int> invitedHero) {
  // Entries are appended, so the lists must be empty beforehand or units would appear twice.
  // Troops of which none are owned, or that have no row, are left out.
  for (const auto& [baseId, troop] : Store<Army>().troops) {
    const CorpsRow* const corps = CorpsAttribute::GetCorpsData(baseId);
    if (corps && troop.owned > 0) battle.CorpsInfo.push_back({baseId, corps->Image});
  }
  for (const HeroRef& hero : DataHero::Instance().Heros) {
    if (const auto unit = HeroUnit(hero->TableId, hero->Star, false)) {
      battle.HeroInfo.push_back(*unit);
    }
  }
  if (invitedHero) battle.InviteHero = HeroUnit(*invitedHero, 0, true);
}

/// The first unit that the player could deploy and that passes the test: corps, then heroes, then
/// the invited hero.
template <class Test>
const DeployUnitInfo* FirstUnit(const FightingManager& battle, const Test& test) {
  // The order of the lists settles ties: with the same id in both, the corps is found before the
  // hero. The pointer returned leads into the battle's own lists and holds only until they change.
  for (const std::vector<DeployUnitInfo>* units : {&battle.CorpsInfo, &battle.HeroInfo}) {
    const auto found = std::ranges::find_if(*units, test);
    if (found != units->end()) return &*found;
  }
  return battle.InviteHero && test(*battle.InviteHero) ? &*battle.InviteHero : nullptr;
}

/// Deploys the first unit that is left and passes the test, and gives it.
template <class Test>
std::optional<DeployUnitInfo> DeployFirst(const Test& test) {
  FightingManager& battle = FightingManager::Instance();
  // The count left is part of the test, so a used-up unit is passed over and the search goes on to
  // the next match.
  const DeployUnitInfo* const unit = FirstUnit(
      battle, [&test](const DeployUnitInfo& other) { return test(other) && UnitsLeft(other) > 0; });
  if (!unit) return std::nullopt;
  // Both the creature and the result are copies of the listed unit, so callers don't depend on the
  // list staying unchanged.
  battle.LeftCorps.Creatures.push_back({*unit});
  return *unit;
}

void AnnounceDeployed(const DeployUnitInfo& unit) {
  const UnitRow* row = CorpsAttribute::GetCorpsData(unit.TableId);
  // Heroes have a table of their own, so for a hero this lookup replaces whatever the corps table
  // gave for the same number.
  if (unit.IsHero) row = TableManager::TableHero().GetElement(unit.TableId);
  Remark(Join("Deployed: ", row ? row->Name : "a unit", "; ",
              FightingManager::Instance().LeftCorps.Creatures.size(), " on the field"));
  Get<FightMainCommon>().UpdateNumber();
}

/// There is no field to drag a cell onto, so a tap stands in for the drag.
void OnRelease(Object cell, Action action) {
  // The listener reports both the press and the release; acting on the release alone makes one tap
  // count once.
  LuaUIEventListener::onPress(cell, [action = std::move(action)](bool pressed) {
    if (!pressed) action();
  });
}

void DeployOnRelease(Object cell, int tableId, bool isHero, bool isInvite) {
  OnRelease(cell, [=] {
    // The state is tested at each release, since the cell may outlive the layout. A tap after the
    // start, or with none of the unit left, does nothing.
    if (!IsBattleAt(FIGHTING_STATE::LAYOUT)) return;
    const auto unit = DeployFirst([=](const DeployUnitInfo& other) {
      // The id alone isn't enough: an owned hero and an invited one can share it, and each cell
      // must deploy its own kind.
      return other.TableId == tableId && other.IsHero == isHero && other.IsInvite == isInvite;
    });
    if (unit) AnnounceDeployed(*unit);
  });
}

void OnDeploy(const Arguments& arguments) {
  if (!IsBattleAt(FIGHTING_STATE::LAYOUT)) throw CommandError("no battle is waiting for its start");
  // Without a word every unit passes the test and the 0 below is never compared. With an id, corps
  // and heroes are both searched, corps first.
  const bool any = !arguments.Has(0);
  const int tableId = any ? 0 : arguments.Whole(0);
  const auto unit =
      DeployFirst([=](const DeployUnitInfo& other) { return any || other.TableId == tableId; });
  if (!unit) throw CommandError("no such unit is left to deploy");
  AnnounceDeployed(*unit);
}

// Formations

/// Units that the player no longer has are left out.
void DeployFormation(FormationSlot slot) {
  // Each saved entry places one unit, so three saved of a corps with two left puts two on the
  // field. An invited hero is never drawn in by a formation, even if its id matches.
  for (const FormationSlotInfo& saved : SavedFormation(slot)) {
    DeployFirst([&saved](const DeployUnitInfo& unit) {
      return unit.TableId == saved.tableId && unit.IsHero == saved.isHero && !unit.IsInvite;
    });
  }
}

Formation PresentFormation() {
  Formation formation;
  int place = 0;
  for (const CreatureInfo& creature : FightingManager::Instance().LeftCorps.Creatures) {
    // Places count from 0 along the ranks: unit 8 is third in the second rank, so posX is 8 % 6 *
    // 2 = 4 and posY is 8 / 6 * 2 = 2.
    formation.push_back({.posX = place % kRankLength * kCellsPerUnit,
                         .posY = place / kRankLength * kCellsPerUnit,
                         .tableId = creature.Unit.TableId,
                         .isHero = creature.Unit.IsHero});
    ++place;
  }
  return formation;
}

// Planes

void ListPlanes(FightingManager& battle) {
  for (const AirSupportRef& plane : Store<Hangar>().planes) {
    const AirSupportRow* const row = AirSupportAttribute::GetDataByTableId(plane->TableId);
    // Only planes set to go out and known to the table join the battle. Each gets an entry of its
    // own with a copy of its row, so its cooldown belongs to this battle and not to the hangar.
    if (!row || !plane->IsOutFighting) continue;
    battle.AirSupport.push_back(
        std::make_shared<BattleAirSupportInfo>(BattleAirSupportInfo{*row, plane->Level}));
  }
}

bool IsReady(const BattleAirSupportInfo& plane) {
  const auto& common = FightingManager::Instance().AirSupportCommonCoolDown;
  // A timer that was never started counts as over. Both the plane's own and the one shared by all
  // planes must have run out.
  return (!plane.CoolDown || plane.CoolDown->IsOver()) && (!common || common->IsOver());
}

void StartCoolDown(std::optional<TimeCallBack>& coolDown, double seconds) {
  // emplace replaces the timer of an earlier strike, and the window is refreshed when the new one
  // runs out.
  coolDown.emplace().Start(seconds);
  Host().clock.WhenOver(*coolDown, [] { Get<FightMainCommon>().UpdateAirSupport(); });
}

void Fire(BattleAirSupportInfo& plane) {
  // The plane's own cooldown comes from its row, and the common one keeps every other plane
  // waiting too. Callers check IsReady first, as Fire doesn't.
  StartCoolDown(plane.CoolDown, plane.Data.CoolDown);
  StartCoolDown(FightingManager::Instance().AirSupportCommonCoolDown,
                Rules().deployCoolDownSeconds);
  Remark("Air strike: " + plane.Data.Name);
  Get<FightMainCommon>().UpdateAirSupport();
}

void OnFire(const Arguments& arguments) {
  if (!IsBattleAt(FIGHTING_STATE::FIGHTING)) throw CommandError("no battle is running");
  const auto& planes = FightingManager::Instance().AirSupport;
  const int number = arguments.Whole(0);
  // Planes count from 1 for the user: with three planes, 1 to 3 are accepted and reach entries 0
  // to 2.
  if (number < 1 || number > std::ssize(planes)) {
    throw CommandError(Join("there is no plane ", number, "; this battle has ", planes.size()));
  }
  BattleAirSupportInfo& plane = *planes.begin()[number - 1];
  if (!IsReady(plane)) throw CommandError("that plane is still cooling down");
  Fire(plane);
}

}  // namespace

std::vector<CreatureInfo> Garrison() {
  std::vector<CreatureInfo> creatures;
  // Each count becomes that many single creatures, so counts of 3 and 2 give five, grouped by
  // corps in the order of the store.
  for (const auto& [corpsId, count] : Store<SampleEnemy>().garrison) {
    for (int added = 0; added < count; ++added) creatures.push_back({{corpsId}});
  }
  return creatures;
}

void Muster(const BattleSetup& setup) {
  FightingManager& battle = FightingManager::Instance();
  // An enemy without a castle gets no garrison.
  if (battle.RightCorps.Castle) battle.RightCorps.Creatures = Garrison();
  if (setup.type == FIGHTING_TYPE::VIDEO) {
    // A replay has the same garrison on both sides. It returns before the player's units and
    // planes are listed, so there is nothing to deploy or fire.
    battle.LeftCorps.Creatures = Garrison();
    return;
  }
  ListUnits(battle, setup.invitedHero);
  ListPlanes(battle);
  // This must follow ListUnits, since DeployFormation finds nothing in empty lists.
  if (setup.type == FIGHTING_TYPE::FORMATION) DeployFormation(FormationSlot::Defence);
}

// As deploying the first unit that is left, one at a time, until none is.
void DeployAll() {
  FightingManager& battle = FightingManager::Instance();
  // The test always answers false, which makes FirstUnit visit every unit; the work is done inside
  // the test and the result is ignored. The count left is read once per unit, before its copies
  // are added.
  FirstUnit(battle, [&battle](const DeployUnitInfo& unit) {
    for (int left = UnitsLeft(unit); left > 0; --left) battle.LeftCorps.Creatures.push_back({unit});
    return false;
  });
  Get<FightMainCommon>().UpdateNumber();
}

void AddDeploymentEvents(Catalogue& catalogue) {
  catalogue.Event("deploy [CORPS]",
                  "put a unit on the field by its table id; without one, the first that is left",
                  OnDeploy);
  catalogue.Event("fire PLANE", "send one of the battle's planes, counted from 1, on a strike",
                  OnFire);
}

}  // namespace headless

using namespace headless;

void CreatureDrag::InitializeSoliderUI(Object cell, int tableId) {
  DeployOnRelease(cell, tableId, false, false);
}

void CreatureDrag::InitializeHeroUI(Object cell, int tableId) {
  DeployOnRelease(cell, tableId, true, false);
}

// An invited unit is marked as a hero too, just as ListUnits creates it; with either flag
// different the tap would find no match.
void CreatureDrag::InitializeInviteUI(Object cell, int tableId) {
  DeployOnRelease(cell, tableId, true, true);
}

void AirSupportDrag::Initialize(Object cell, const BattleAirSupportRef& plane) {
  // The closure shares ownership of the plane, so the entry lasts as long as the listener. A plane
  // that isn't ready ignores the tap, where the fire command would report an error.
  OnRelease(cell, [plane] {
    if (IsBattleAt(FIGHTING_STATE::FIGHTING) && IsReady(*plane)) Fire(*plane);
  });
}

void FightingManager::LoadFormation(FormationSlot slot) {
  if (!IsBattleAt(FIGHTING_STATE::LAYOUT)) return;
  // The field is cleared first so that the preset replaces what stood there instead of being added
  // to it.
  LeftCorps.RemoveAllCreature();
  DeployFormation(slot);
  Remark(Join("Deployed: a preset; ", LeftCorps.Creatures.size(), " on the field"));
  Get<FightMainCommon>().UpdateNumber();
}

void FightingManager::CorpsImmediateFallLand() {
  Remark(Join("Landed: ", LeftCorps.Creatures.size(), " on the field"));
}

void GGameClientMessages::SaveFormation(FormationSlot slot) {
  // The formation is taken as the request is made, so units deployed before the closure runs don't
  // slip into it. An empty field saves an empty formation.
  Send(Call(__func__, slot), [slot, formation = PresentFormation()] {
    SavedFormation(slot) = formation;
    if (slot == FormationSlot::Defence) ShowPrompt(PromptType::DEFENSE_FORMATION_SAVE);
  });
}

void GGameClientMessages::OnLegionDefenFm() {
  Send(Call(__func__), [] { ShowPrompt(PromptType::DEFENSE_FORMATION_SAVE); });
}

}  // namespace drossmere
