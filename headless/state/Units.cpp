#include "headless/state/Units.h"

#include "headless/state/Loader.h"
#include "headless/state/Medals.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataHero.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, UnitRow& row) {
  in("index", row.index)("Name", row.Name)("Size", row.Size);
  in("AttackType", row.AttackType)("ArmorType", row.ArmorType);
  in("Attack", row.Attack)("Armor", row.Armor)("Hp", row.Hp)("AttackDistance", row.AttackDistance);
}

static void Describe(Fields& in, CorpsRow& row) {
  Describe(in, static_cast<UnitRow&>(row));
  in("Image", row.Image)("Property", row.Property);
  in("Population", row.Population)("NeedResource", row.NeedResource);
  in("File", row.File)("NewModel", row.NewModel)("colour", row.colour);
  in("ShadowModel", row.ShadowModel)("FactoryShadowScale", row.FactoryShadowScale);
  in("FactoryShadowPos", row.FactoryShadowPos)("FactorySlidePos", row.FactorySlidePos);
  in("AdvancePos", row.AdvancePos)("AdvanceScale", row.AdvanceScale);
  in("UpgradePlayerLv", row.UpgradePlayerLv)("UpgradeNeedMoney", row.UpgradeNeedMoney);
  in("UpgradeNeedRare", row.UpgradeNeedRare)("UpgradeNeedCrystal", row.UpgradeNeedCrystal);
  in("UpgradeNeedTime", row.UpgradeNeedTime)("Stage", row.Stage);
}

static void Describe(Fields& in, HeroRow& row) {
  Describe(in, static_cast<UnitRow&>(row));
  in("Head", row.Head)("Text", row.Text)("Bone", row.Bone)("needInstanceId", row.needInstanceId);
  in("Critical", row.Critical)("ImmuneCrit", row.ImmuneCrit)("Hit", row.Hit)("Dodge", row.Dodge);
  in("Vampire", row.Vampire)("AttackSpeed", row.AttackSpeed)("MoveSpeed", row.MoveSpeed);
}

static void Describe(Fields& in, Troop& troop) {
  in("level", troop.level)("advanceLevels", troop.advanceLevels)("owned", troop.owned);
}

static void Describe(Fields& in, Army& army) { in("troops", army.troops); }

static void Describe(Fields& in, PlayerHeroInfo& hero) {
  in("HeroId", hero.HeroId)("TableId", hero.TableId)("Star", hero.Star);
  in("LuckValue", hero.LuckValue)("HpLevel", hero.HpLevel)("AtkLevel", hero.AtkLevel);
  in("DefLevel", hero.DefLevel)("HpValue", hero.HpValue)("AtkValue", hero.AtkValue);
  in("DefValue", hero.DefValue);
  DescribeMedals(in, hero);
}

static void Describe(Fields& in, DataHero& heroes) {
  in("Heros", heroes.Heros);
  in.RequireUnique(heroes.Heros, &PlayerHeroInfo::TableId);
}

void LoadUnits(Loader& load) {
  load.Table<CorpsRow>("TableCorps");
  load.Table<HeroRow>("TableHero");
  load.Player<Army>("Army");
  load.Player<DataHero>("DataHero");
}

static Troop TroopOf(int baseId) {
  const auto& troops = Store<Army>().troops;
  const auto found = troops.find(baseId);
  return found == troops.end() ? Troop{} : found->second;
}

}  // namespace headless

using namespace headless;

const ConfigTable<CorpsRow>& TableManager::TableCorps() { return Store<ConfigTable<CorpsRow>>(); }
const ConfigTable<HeroRow>& TableManager::TableHero() { return Store<ConfigTable<HeroRow>>(); }

int TableManager::GetCorpsAdvanceLV(int baseId) { return TroopOf(baseId).advanceLevels; }

// Each attack beats the armour that has its number.
ARMOR_TYPE TableManager::GetRestrainByAtkType(ATTACK_TYPE type) {
  return static_cast<ARMOR_TYPE>(type);
}

ATTACK_TYPE TableManager::GetPassiveRestrainByDefType(ARMOR_TYPE type) {
  return static_cast<ATTACK_TYPE>(type);
}

std::string TableManager::GetAtkTypeIcon(ATTACK_TYPE type) {
  return Join("attack_", static_cast<int>(type));
}

std::string TableManager::GetDefTypeIcon(ARMOR_TYPE type) {
  return Join("armour_", static_cast<int>(type));
}

int CorpsAttribute::GetCorpsLevel(int baseId) { return TroopOf(baseId).level; }

const CorpsRow* CorpsAttribute::GetCorpsData(int baseId) {
  return TableManager::TableCorps().GetElement(baseId + GetCorpsLevel(baseId));
}

int CorpsAttribute::GetLevelByTableId(int baseId) { return GetCorpsLevel(baseId); }

const CorpsRow* CorpsAttribute::GetBaseData(int baseId) {
  return TableManager::TableCorps().GetElement(baseId);
}

int CorpsAttribute::GetCorpsNumber(int baseId) { return TroopOf(baseId).owned; }

int CorpsAttribute::GetCreatingCorpsNumber(int baseId) { return TroopOf(baseId).making; }

int CorpsAttribute::GetCorpsAndMakingCount(int baseId) {
  return GetCorpsNumber(baseId) + GetCreatingCorpsNumber(baseId);
}

int CorpsAttribute::GetAllPopulation() {
  int population = 0;
  for (const auto& [baseId, troop] : Store<Army>().troops) {
    if (const CorpsRow* row = GetCorpsData(baseId)) {
      population += row->Population * (troop.owned + troop.making);
    }
  }
  return population;
}

}  // namespace drossmere
