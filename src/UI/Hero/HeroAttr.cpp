/*
 * Lists a hero's figures with their bonuses included. Hit points, attack, armour and critical come
 * ready from DataHero; most of the others start from a cell of the hero's row and go through
 * HeroAttributeValue, which adds buffs and medals. Init then formats each one and writes it to the
 * label under its name.
 */
#include "UI/Hero/HeroAttr.h"

#include <cstdio>
#include <string>

#include "Config/Amounts.h"
#include "Enum/CREATURE_ENUM.h"
#include "host/TABLE.h"
#include "host/stores/DataHero.h"
#include "host/stores/DataPassiveBuff.h"

namespace drossmere {

namespace {

/// A share held in hundredths of a percent, as a percentage.
std::string Percent(double hundredths) { return Join(NumberText(hundredths / 100), "%"); }

std::string TwoDecimals(double value) {
  char text[32];
  // The length is bounded by the buffer, so a huge value is cut short instead of overrunning it.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

double HeroAttributeValue(int tableId, double base, PASSIVEBUFF_TYPE buff, ATTRENUM attribute) {
  const AttrBonus buffs =
      DataPassiveBuff::getCreatureValue(CREATURE_ENUM::HERO, buff, true, tableId);
  const AttrBonus medals =
      attribute < ATTRENUM::Count
          ? DataHero::Instance().GetHeroMedalAttr(CREATURE_ENUM::HERO, tableId, attribute)
          : AttrBonus{};
  // Flat bonuses are added before the shares apply, and the shares are summed, not multiplied in
  // turn: base 200 with flats 30 and 20 and shares 4000 and 6000 gives 250 * 2 = 500.
  const double value =
      (base + buffs.flat + medals.flat) * (1 + (buffs.per10000 + medals.per10000) / 10000);
  // With no bonuses an unset base comes through the sum unchanged, and is shown as 0.
  return value == kInvalidInt32 ? 0 : value;
}

void HeroAttr::Init(int tableId) {
  const HeroRef hero = DataHero::Instance().GetHeroByTableId(tableId);
  const HeroRow* const row = hero ? hero->Data() : nullptr;
  // A hero the player lacks, or one without a row, leaves the labels as they were.
  if (!row || !Root()) return;
  const auto [hp, attack, armour, critical] =
      DataHero::Instance().GetHeroShowDataByTableId(tableId);
  // An unset cell counts as 0, so that no sum is made with it.
  const auto value = [tableId](int cell, PASSIVEBUFF_TYPE buff, ATTRENUM attribute) {
    return HeroAttributeValue(tableId, TABLE::ValueOr(cell, 0), buff, attribute);
  };
  using enum PASSIVEBUFF_TYPE;
  const auto show = [this](std::string_view path, const Text& text) {
    Find<Label>(Join("Panel/Attr/", path, "/Value")).SetLabelText(text);
  };
  show("Name", row->Name);
  show("Hp", NumberText(hp));
  show("Attack", NumberText(attack));
  show("Armor", NumberText(armour));
  show("Range", TABLE::ValueOr(row->AttackDistance, 0));
  // Shares are held in hundredths of a percent, so 1250 stands for 12.5 percent.
  show("Critical", Percent(critical));
  show("ImmuneCrit", Percent(value(row->ImmuneCrit, RESIST_CRIT, ATTRENUM::ImmuneCrit)));
  show("Hit", Percent(value(row->Hit, Hit, ATTRENUM::Hit)));
  show("Dodge", Percent(value(row->Dodge, DODGE, ATTRENUM::Dodge)));
  show("Vampire", Percent(value(row->Vampire.field3, NONE, ATTRENUM::Vampire)));
  // Attack speed uses the same unit but is shown in whole percents: 12000 reads 120%.
  show("AttackSpeed",
       Join(ExactFloor(value(row->AttackSpeed, ATTACK_SPEED, ATTRENUM::AttackSpeed) / 100), "%"));
  // Count keeps medals out of the move speed, which takes buffs only.
  show("MoveSpeed",
       TwoDecimals(HeroAttributeValue(tableId, row->MoveSpeed, MOVE_SPEED, ATTRENUM::Count)));
  show("Fighting", hero->Fighting);
}

}  // namespace drossmere
