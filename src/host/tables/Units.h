#pragma once

#include <string>
#include <vector>

#include "Enum/ARMOR_TYPE.h"
#include "Enum/ATTACK_TYPE.h"
#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// What corps and heroes have in common.
struct UnitRow {
  int index = 0;
  std::string Name;
  ATTACK_TYPE AttackType = ATTACK_TYPE::IMPALE;
  ARMOR_TYPE ArmorType = ARMOR_TYPE::LIGHT;
  int Attack = 0;
  int Armor = 0;
  int Hp = 0;
  int AttackDistance = 0;
  Int2 Size{1, 1};  ///< Width and height on the battlefield, in cells.
};
FIELDS(UnitRow, index, Name, Size, AttackType, ArmorType, Attack, Armor, Hp, AttackDistance);

/// A corps type is known by its base id, a multiple of this; its row at a level is base id + level.
inline constexpr int kCorpsIdStep = 10000;

/// One level of a corps type, with the cost of the step to the next.
struct CorpsRow : UnitRow {
  std::string Image;
  std::string Property;  ///< The description.
  int Population = 0;
  int SoldierVal = 0;  ///< The troop value of one unit.
  Int2 NeedResource;   ///< The cost of training one unit.

  std::string File;  ///< The model.
  int NewModel = 0;  ///< The model's variant.
  Int3 colour{255, 255, 255};
  std::string ShadowModel;
  Int2 FactoryShadowScale{1, 1};
  Int2 FactoryShadowPos{0, 0};
  Int2 FactorySlidePos{0, 0};  ///< Where the factory's marker stands while this type is made.
  Int3 AdvancePos;
  Int3 AdvanceScale;

  int UpgradePlayerLv = 0;  ///< On the base row, the player level that unlocks the type.
  int UpgradeNeedMoney = kInvalidInt32;
  int UpgradeNeedRare = kInvalidInt32;
  int UpgradeNeedCrystal = kInvalidInt32;
  int UpgradeNeedTime = 0;
  int Stage = kInvalidInt32;  ///< Set when the next step is an advance.
};
FIELDS(CorpsRow, Image, Property, Population, SoldierVal, NeedResource, File, NewModel, colour,
       ShadowModel, FactoryShadowScale, FactoryShadowPos, FactorySlidePos, AdvancePos, AdvanceScale,
       UpgradePlayerLv, UpgradeNeedMoney, UpgradeNeedRare, UpgradeNeedCrystal, UpgradeNeedTime,
       Stage);

struct HeroRow : UnitRow {
  /// Null for a star grade that has no picture.
  const std::string* FindHeadPicture(int star) const {
    return star >= 0 && star < std::ssize(Head) ? &Head.begin()[star] : nullptr;
  }

  /// Null for a star grade that has no model.
  const std::string* FindModel(int star) const {
    return star >= 0 && star < std::ssize(Bone) ? &Bone.begin()[star] : nullptr;
  }

  std::vector<std::string> Head;    ///< One picture for each star grade, from 0.
  std::vector<std::string> Bone;    ///< One model for each star grade, from 0.
  std::string Text;                 ///< The description.
  std::vector<int> needInstanceId;  ///< Empty for a hero that is not offered as the first.
  // Figures in hundredths of a percent, but for the move speed.
  int Critical = 0;
  int ImmuneCrit = 0;
  int Hit = 0;
  int Dodge = 0;
  Int3 Vampire;  ///< The third number is the share of damage healed.
  int AttackSpeed = 0;
  double MoveSpeed = 0;
};
FIELDS(HeroRow, Head, Text, Bone, needInstanceId, Critical, ImmuneCrit, Hit, Dodge, Vampire,
       AttackSpeed, MoveSpeed);

namespace TableManager {

inline constexpr auto& TableCorps = Table<CorpsRow>;
inline constexpr auto& TableHero = Table<HeroRow>;
/// The levels that the player's corps type has gained by advancing.
int GetCorpsAdvanceLV(int baseId);
/// The armour that an attack beats, and the attack that beats an armour.
ARMOR_TYPE GetRestrainByAtkType(ATTACK_TYPE type);
ATTACK_TYPE GetPassiveRestrainByDefType(ARMOR_TYPE type);
std::string GetAtkTypeIcon(ATTACK_TYPE type);
std::string GetDefTypeIcon(ARMOR_TYPE type);

}  // namespace TableManager

}  // namespace drossmere
