/*
 * Works out how large an equipment grid is, how its items sort and which hero may use them, and
 * fills hero cards and stars. The functions keep nothing between calls; what they show comes from
 * their arguments and the game's tables.
 */
#include "UI/Hero/GearRules.h"

#include "Config/Units.h"
#include "host/RandomUtil.h"
#include "host/SoundManager.h"
#include "host/TABLE.h"
#include "host/Text.h"
#include "host/Widgets.h"

namespace drossmere {

namespace {

constexpr int kStarCount = 5;

/// One digit; 9 stands for an unset cell.
int Digit(int cell) { return TABLE::IsInvalidInt32(cell) ? 9 : cell; }

}  // namespace

int BagCellCount(int entries, int capacity) {
  // The part in brackets runs from 1 to 5 and is never 0, so an exact multiple still gains five: 3
  // entries give 23 + 2 = 25, 5 entries give 25 + 5 = 30.
  const int wanted = entries + 20 + (5 - (entries + 20) % 5);
  return wanted < capacity ? wanted : capacity;
}

std::string ItemSortName(const ItemRow& row, std::string_view prefix) {
  // Quality 7, type 2 and part 1 give 9 - 7 = 2 and the name "item_221"; quality 6 gives
  // "item_321", which sorts after it.
  const int quality = TABLE::IsInvalidInt32(row.Quality) ? 0 : 9 - row.Quality;
  return Join("item_", prefix, quality, Digit(static_cast<int>(row.Type)),
              Digit(static_cast<int>(row.ItemPart)));
}

bool IsForHero(const ItemRow& row, int heroTableId) {
  // A limit of 0 or an unset one admits every hero.
  return row.HeroLimite == heroTableId || row.HeroLimite == 0 ||
         TABLE::IsInvalidInt32(row.HeroLimite);
}

std::string ItemName(int itemId) {
  const ItemRow* const item = TableManager::TableItem().GetElement(itemId);
  return item ? item->Name : "";
}

void PlayHeroVoice(int heroTableId) {
  const int line = RandomUtil::RangeRandom(0, 1) == 0 ? 1 : 3;
  // Hero 12 plays either 1201 or 1203.
  SoundManager::PlaySound(Join("Art/Sound/hero/", heroTableId * 100 + line));
}

const HeroStepRow* HeroSteps(int tableId, int steps) {
  return TableManager::TableHeroInforceLv().GetElement(HeroStepId(tableId, steps));
}

void ShowHeroCard(Object card, const HeroRow& row) {
  card.FindChild<Label>("Name").SetLabelText(row.Name);
  card.FindChild<Label>("Text").SetLabelText(row.Text);
  card.FindChild<Label>("Hp/Value").SetLabelText(row.Hp);
  card.FindChild<Label>("Attack/Value").SetLabelText(row.Attack);
  card.FindChild<Label>("Armor/Value").SetLabelText(row.Armor);
  card.FindChild<Label>("Range/Value").SetLabelText(row.AttackDistance);
  ShowUnitTypeIcons(card.FindChild<Sprite>("AttackType"), card.FindChild<Sprite>("ArmorType"), row);
}

void ShowStars(Object parent, int star) {
  for (int place = 1; place <= kStarCount; ++place) {
    // With three stars, places 1 to 3 get "Star1" and 4 and 5 get "Star2". A count above five
    // lights all of them.
    parent.FindChild<Sprite>(Join(place)).SetSpriteName(place <= star ? "Star1" : "Star2");
  }
}

}  // namespace drossmere
