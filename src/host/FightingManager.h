#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Enum/FIGHTING_TYPE.h"
#include "host/HostStore.h"
#include "host/Object.h"
#include "host/TimeCallBack.h"
#include "host/stores/Formations.h"
#include "host/tables/Planes.h"
#include "host/tables/Units.h"

// The battle, which the host runs. Its screen only reads it and passes on what the player asks for.

namespace drossmere {

/// Numbers of soldiers by corps id.
using SoldierCounts = std::map<int, int>;

/// A corps type or a hero that may be put on the field.
struct DeployUnitInfo {
  bool operator==(const DeployUnitInfo&) const = default;

  int TableId = 0;
  std::string Head{};  ///< The picture.
  bool IsHero = false;
  bool IsInvite = false;  ///< A hero borrowed from another player.
};

/// One unit on the field.
struct CreatureInfo {
  DeployUnitInfo Unit;
  bool IsDead = false;
};

/// A side's castle and its owner.
struct CastleInfo {
  std::string Name;
  int VipLevel = 0;
  int Level = 1;
  int Head = 0;
  std::string HeadUrl;
  int Country = 0;
  int Feat = 0;
  int MAXHP = 1;
  int CURHP = 1;
};

struct BattleSideInfo {
  /// Takes every deployed unit back.
  void RemoveAllCreature();
  SoldierCounts GetDieSoliders() const;
  int GetDiePopulation() const;
  int GetTotalPopulation() const;

  std::optional<CastleInfo> Castle;
  std::vector<CreatureInfo> Creatures;
};

/// A plane that was sent to this battle.
struct BattleAirSupportInfo {
  const AirSupportRow& Data;
  int Level = 1;
  std::optional<TimeCallBack> CoolDown{};
};

using BattleAirSupportRef = std::shared_ptr<BattleAirSupportInfo>;

/// The `PvpType` of a raid that takes no loot.
inline constexpr int kPvpWithoutLoot = 2;

struct FightingManager : HostStore<FightingManager> {
  /// The units of a corps type that are left to deploy.
  int GetCorpsNumber(int corpsId) const;
  /// Null when the table has no such row.
  const CorpsRow* GetCorpsData(int corpsId) const;
  /// Puts a saved formation on the field.
  void LoadFormation(FormationSlot slot);
  /// Cuts the deployed units' descent short.
  void CorpsImmediateFallLand();
  /// Whether the deployment allows a start.
  bool CanStartFighting() const;

  // These battles start without a request.
  void StartFirstFighting();
  void StartTeachFighting();
  void StartVideoFighting();

  void SetAutoFireAirSupport(bool on);
  /// Runs the battle to its end at once.
  void FastOverFighting();

  FIGHTING_TYPE FightingType = FIGHTING_TYPE::PVE;
  int InstanceID = 0;  ///< The stage.
  bool IsPve = false;
  TimeCallBack Timer;
  BattleSideInfo LeftCorps;   ///< The player's side.
  BattleSideInfo RightCorps;  ///< The enemy's.

  std::vector<DeployUnitInfo> CorpsInfo;
  std::vector<DeployUnitInfo> HeroInfo;
  std::optional<DeployUnitInfo> InviteHero;

  std::vector<BattleAirSupportRef> AirSupport;
  std::optional<TimeCallBack> AirSupportCommonCoolDown;  ///< Holds back every plane.
  bool AutoFireAirSupport = false;

  int PvpType = 0;
  int MayLootMoney = 0;
  int MayLootFeat = 0;

  std::vector<Int2> Rewards;  ///< Items and amounts, once the battle is over.
  int ResultStar = 0;         ///< Of a raid or a ladder battle.
};

/// The answer to a sweep.
struct SweepResultInfo {
  /// The `type` of a sweep whose troops did not last for every round.
  static constexpr int kCutShort = 2;

  struct Item {
    int itemId = 0;
    int count = 0;
  };
  struct Loss {
    int corpsId = 0;
    int count = 0;
  };
  struct Round {
    bool win = false;
    std::vector<Item> item;
    std::vector<Loss> corps;
  };

  int type = 0;
  std::vector<Round> result;
};

/// The speed of game time: 1, 2 or 4.
namespace UpdateComponentManager {

int GetSpeed();
void SetSpeed(int speed);

}  // namespace UpdateComponentManager

/// Lets the player drag a unit from a cell onto the field.
namespace CreatureDrag {

void InitializeSoliderUI(Object cell, int tableId);
void InitializeHeroUI(Object cell, int tableId);
void InitializeInviteUI(Object cell, int tableId);

}  // namespace CreatureDrag

/// Lets the player drag a plane from its cell onto a target.
namespace AirSupportDrag {

void Initialize(Object cell, const BattleAirSupportRef& plane);

}  // namespace AirSupportDrag

namespace Util {

/// The names of the corps that are still in training; empty without any.
std::string CheckMarkCorps();
/// The names of the corps that have units left to deploy; empty without any.
std::string CheckFightingCorps();

}  // namespace Util

}  // namespace drossmere
