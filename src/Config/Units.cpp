/*
 * Turns attack and armour kinds into localised names and icons. A name is looked up by a key made
 * from the enum's number, so BIGBANG asks for "AtkType_2".
 */
#include "Config/Units.h"

#include "host/Text.h"
#include "host/Util.h"

namespace drossmere {

std::string AttackTypeName(ATTACK_TYPE type) {
  return Util::GetStringManager(Join("AtkType_", static_cast<int>(type)));
}

std::string ArmorTypeName(ARMOR_TYPE type) {
  return Util::GetStringManager(Join("ArmorType_", static_cast<int>(type)));
}

void ShowUnitTypeIcons(Sprite attack, Sprite armor, const UnitRow& unit) {
  attack.SetSpriteName(TableManager::GetAtkTypeIcon(unit.AttackType));
  armor.SetSpriteName(TableManager::GetDefTypeIcon(unit.ArmorType));
}

}  // namespace drossmere
