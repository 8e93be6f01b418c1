/*
 * Loads medals and lotteries, works out what a medal gives, and turns medal values into text for
 * the screens. A gift is found by medal id in the gift table, grown by level in MedalGift, and
 * scaled by the percent that the star table holds for the medal's kind and grade. The hero's bonus
 * and the displayed values share that one calculation, so they agree. The free draws read their
 * countdowns from the lotteries' store.
 */
#include "headless/state/Medals.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "headless/state/Equipment.h"
#include "headless/state/Loader.h"
#include "host/Common.h"
#include "host/Util.h"
#include "host/stores/DataHero.h"
#include "host/stores/LuckDrawAttribute.h"

namespace drossmere {

namespace headless {

void DescribeMedals(Fields& in, PlayerHeroInfo& hero) { in("Medals", hero.Medals); }

void LoadMedals(Loader& load) {
  load.Table<MedalAttributeRow>("TableMedalAttribute");
  load.Table<MedalStarRow>("TableMedalStar");
  load.Table<LuckDrawMedalRow>("TableLuckDrawMedal");
  load.Table<MedalGiftRow>("TableMedalGift");
  load.File<Lotteries>("samples/Lottery.json");
}

int MedalGift(const MedalGiftRow& gift, int level, int maxStar) {
  // The first level gives the base alone, and levels below 1 count as 1. With base 50, 10 per
  // level, level 5 and 150 percent, the amount is 50 + 4 * 10 = 90, scaled to 135. The 64-bit
  // product keeps large table values from overflowing before they are scaled.
  const std::int64_t atLevel = gift.base + std::int64_t{gift.perLevel} * std::max(level - 1, 0);
  return static_cast<int>(ScaleDown(atLevel, maxStar, 100));
}

namespace {

/// The percent by which a hero's grade of a medal scales its gift; grade 1 when it has none.
int MaxStarOf(int medalId, int grade) {
  // Without a star row the gift stays unscaled, at 100 percent.
  const MedalStarRow* const star = TableManager::GetMedalStarData(MedalKind(medalId), grade);
  return star ? star->maxStar : 100;
}

const MedalGiftRow* GiftOf(int medalId) {
  return Store<ConfigTable<MedalGiftRow>>().GetElement(medalId);
}

/// How the gift table names an attribute.
std::string_view AttributeName(ATTRENUM attribute) {
  // The names are picked by the enum's numeric value, so their order must follow ATTRENUM. A value
  // outside the list gives an empty name.
  constexpr std::array<std::string_view, 9> kNames{"Attack",   "Defense",    "Hp",
                                                   "Critical", "ImmuneCrit", "Hit",
                                                   "Dodge",    "Vampire",    "AttackSpeed"};
  const auto index = static_cast<std::size_t>(attribute);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace

}  // namespace headless

using namespace headless;

// Kind and grade together pick the row, which is not the table's key, so this walks the rows and
// returns the first match or null.
const MedalStarRow* TableManager::GetMedalStarData(int kind, int grade) {
  for (const MedalStarRow& row : Store<ConfigTable<MedalStarRow>>().Datas()) {
    if (row.kind == kind && row.grade == grade) return &row;
  }
  return nullptr;
}

std::string TableManager::GetCardColorByIndex(MEDAL_CARDCOLOR suit) {
  constexpr std::array kSuits{"suit_none", "suit_spades", "suit_clubs", "suit_hearts",
                              "suit_diamonds"};
  // A suit outside the list makes at() throw.
  return kSuits.at(static_cast<std::size_t>(suit));
}

std::string Util::GetStringByStar(int grade) {
  constexpr std::array kFaces{"J", "Q", "K"};
  // Grades read as playing cards: 1 and below is A, 2 to 10 are digits, 11 is J, 12 is Q, and 13
  // and above is K.
  if (grade <= 1) return "A";
  if (grade <= 10) return Join(grade);
  return kFaces[static_cast<std::size_t>(std::min(grade, 13) - 11)];
}

std::string Util::getNameByItemQuality(int quality) {
  // Qualities outside 0 to 5 take the nearest name, so the text key stays within the known range.
  return GetStringManager(Join("Quality_", std::clamp(quality, 0, 5)));
}

Color Util::GetNeedColorValue(int itemId, int amount) {
  return CheckItemNotNotify(itemId, amount) ? kWhite : kRed;
}

AttrBonus DataHero::GetHeroMedalAttr(CREATURE_ENUM creature, int tableId,
                                     ATTRENUM attribute) const {
  AttrBonus bonus;
  // Creatures other than heroes carry no medals here and get an empty bonus.
  const HeroRef hero = creature == CREATURE_ENUM::HERO ? GetHeroByTableId(tableId) : nullptr;
  if (!hero) return bonus;
  for (const MedalRef& medal : hero->Medals) {
    // An empty medal slot or a medal without a gift row adds nothing.
    const MedalGiftRow* const gift = medal ? GiftOf(medal->TableId) : nullptr;
    if (!gift || gift->attribute != AttributeName(attribute)) continue;
    (gift->per10000 ? bonus.per10000 : bonus.flat) +=
        MedalGift(*gift, medal->Level, MaxStarOf(medal->TableId, medal->StarLv));
  }
  return bonus;
}

// The level comes from the caller, so the text can describe a level the medal has not reached,
// while the grade comes from the hero's own medal. Without the hero or the medal, grade 1 is used.
std::string Util::GetMedalAttr(int medalId, int level, int heroTableId) {
  const MedalGiftRow* const gift = GiftOf(medalId);
  if (!gift) return "";
  int grade = 1;
  if (const HeroRef hero = DataHero::Instance().GetHeroByTableId(heroTableId)) {
    if (const MedalRef medal = hero->GetMedalInfo(medalId)) grade = medal->StarLv;
  }
  return Localized(Join("MedalAttr_", gift->attribute),
                   MedalGift(*gift, level, MaxStarOf(medalId, grade)));
}

std::string Util::GetMedalAttrName(int medalId) {
  const MedalGiftRow* const gift = GiftOf(medalId);
  return gift ? GetStringManager(Join("MedalAttrName_", gift->attribute)) : "";
}

// Takes the star percent directly instead of looking up a grade, so the caller chooses the
// scaling.
std::string Util::GetMedalAttrValue(int medalId, int level, int maxStar) {
  const MedalGiftRow* const gift = GiftOf(medalId);
  return gift ? Join(MedalGift(*gift, level, maxStar)) : "";
}

MedalRef PlayerHeroInfo::GetMedalInfo(int medalId) const {
  for (const MedalRef& medal : Medals) {
    if (medal->TableId == medalId) return medal;
  }
  return nullptr;
}

ItemRef DataItem::GetItem(int itemId) { return FindItem(itemId); }

bool LuckDrawAttribute::IsFreeDraw(int freeDrawId) const {
  const auto& freeDraws = Store<Lotteries>().freeDraws;
  const auto found = freeDraws.find(freeDrawId);
  // A draw is free once its countdown has ended; an unknown id is never free.
  return found != freeDraws.end() && found->second.IsOver();
}

void LuckDrawAttribute::SetLuckDrawLabel(Label label, int freeDrawId) const {
  const auto& freeDraws = Store<Lotteries>().freeDraws;
  const auto found = freeDraws.find(freeDrawId);
  if (found == freeDraws.end()) return;
  Util::SetCountDown(label, found->second, COUNT_DOWN_TYPE::NORMAL,
                     Util::GetStringManager("LuckDrawAttribute_FreeNow"));
}

void LuckDrawAttribute::StopLuckDrawLabel(Label label) const { Util::ClearCountDown(label); }

}  // namespace drossmere
