#pragma once

#include <string>

#include "Enum/MEDAL_CARDCOLOR.h"
#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A row of a medal. The head row, whose id is the medal's, has `openLev` set; the row of level L
/// has the id medal id + L.
struct MedalAttributeRow {
  int index = 0;
  std::string name;
  std::string Image;
  int Quality = 0;
  MEDAL_CARDCOLOR CardColor = MEDAL_CARDCOLOR::NONE;
  int openLev = kInvalidInt32;  ///< The player level from which the medal may be unlocked.
  Int2 OpenNeedMoney;           ///< Unset when unlocking costs nothing.
  int needExp = kInvalidInt32;  ///< To the next level; unset on the top level.
};
FIELDS(MedalAttributeRow, index, name, Image, Quality, CardColor, openLev, OpenNeedMoney, needExp);

/// A star grade of a kind of medal.
struct MedalStarRow {
  int index = 0;
  int kind = 0;
  int grade = 0;
  Int2 needNum;  ///< The item and count that raise the grade; unset at the top grade.
  double growing = 0;
  int maxStar = 0;
};
FIELDS(MedalStarRow, index, kind, grade, needNum, growing, maxStar);

/// The price of a lottery draw: row 1 or 2 for a single draw, 10 or 20 for ten.
struct LuckDrawMedalRow {
  int index = 0;
  Int2 NeedMoney;
};
FIELDS(LuckDrawMedalRow, index, NeedMoney);

/// A medal's kind, which its star grades belong to.
constexpr int MedalKind(int medalId) { return medalId / 10000; }

namespace TableManager {

inline constexpr auto& TableMedalAttribute = Table<MedalAttributeRow>;
/// Null above the top grade.
const MedalStarRow* GetMedalStarData(int kind, int grade);
inline constexpr auto& TableLuckDrawMedal = Table<LuckDrawMedalRow>;
/// The sprite of a suit.
std::string GetCardColorByIndex(MEDAL_CARDCOLOR suit);

}  // namespace TableManager

namespace Util {

/// The mark of a star grade, as a card's corner shows it.
std::string GetStringByStar(int grade);
std::string getNameByItemQuality(int quality);
/// Red while the player holds less, else white.
Color GetNeedColorValue(int itemId, int amount);
/// What a medal gives a hero at a level.
std::string GetMedalAttr(int medalId, int level, int heroTableId);
/// The name of what a medal raises.
std::string GetMedalAttrName(int medalId);
/// How much a medal raises it at a level, for a star grade's `maxStar`.
std::string GetMedalAttrValue(int medalId, int level, int maxStar);

}  // namespace Util

}  // namespace drossmere
