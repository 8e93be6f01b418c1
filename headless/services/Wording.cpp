/*
 * Turns numbers and ids into display text, colour codes and sprite names, and places two effects
 * in the scene. The colour functions fall back to a default on odd input, while the sprite setters
 * leave the icon as it was when a table has no row. Nothing is remembered between calls; lookups
 * go to the tables and to the headless host's tree.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "headless/Client.h"
#include "headless/engine/Markup.h"
#include "host/ResourceManager.h"
#include "host/Util.h"
#include "host/tables/Intro.h"
#include "host/tables/Items.h"
#include "host/tables/Progress.h"

// How the host writes amounts and picks colours and pictures.

namespace drossmere {

std::string Util::GetMoneyString(std::int64_t amount) {
  std::string text = std::to_string(amount);
  const std::ptrdiff_t firstDigit = amount < 0 ? 1 : 0;
  // Works from the right, so an inserted comma does not shift the places still to come. 1234567 is
  // cut at 4 and then at 1, giving 1,234,567. For -123456 the loop stops at 1, so no comma follows
  // the sign.
  for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) {
    text.insert(text.begin() + at, ',');
  }
  return text;
}

std::string Util::getColorByItemQuality(int quality) {
  constexpr std::array kColors{"ffffff", "4cd137", "3498ff", "b45cff", "ff9f1a", "ff4757"};
  // Qualities below 0 take the first colour and those above 5 the last.
  return kColors[static_cast<std::size_t>(std::clamp<int>(quality, 0, kColors.size() - 1))];
}

std::string Util::GetColorByFightVal(std::int64_t fightingValue) {
  // The lowest fighting value of each band, from the top.
  constexpr std::array<std::pair<std::int64_t, const char*>, 5> kBands{
      {{25000, "ff9f1a"}, {20000, "b45cff"}, {15000, "3498ff"}, {10000, "4cd137"}, {0, "ffffff"}}};
  // The first band reached wins, so the order must stay descending: 17000 passes over 25000 and
  // 20000 and takes 3498ff.
  for (const auto& [lowest, color] : kBands) {
    if (fightingValue >= lowest) return color;
  }
  // Reached only by negative values.
  return kBands.back().second;
}

Color Util::GetRgbByHex(std::string_view hex) {
  return headless::ParseHexColor(hex).value_or(kWhite);
}

std::string Util::GetNeedColor(int itemId, std::int64_t amount) {
  return CheckItemNotNotify(itemId, amount) ? "" : "[ff0000]";
}

// Nothing is downloaded, so the address stands for its picture and the player's id is not needed.
void Util::SetHeadUrl(Sprite picture, std::int64_t, int head, std::string_view url) {
  // An address wins over the head id. With neither an address nor a known head, the picture keeps
  // its sprite.
  if (!url.empty()) {
    picture.SetSpriteName(url);
  } else if (const HeadRow* row = TableManager::TableHead().GetElement(head)) {
    picture.SetSpriteName(row->Head);
  }
}

void Util::ResetCorpsModel(Object model, int variant) {
  if (auto* state = headless::Host().tree.Widget<headless::ModelState>(model))
    state->variant = variant;
}

void Util::SetRankIconByFeat(Sprite icon, int feat) {
  if (const RankRow* rank = getRankData(feat)) icon.SetSpriteName(rank->Icon);
}

void Util::SetRankIconByRank(Sprite icon, int rankId) {
  if (const RankRow* rank = TableManager::TableRank().GetElement(rankId))
    icon.SetSpriteName(rank->Icon);
}

void Util::SetFlag(Sprite picture, int country) { picture.SetSpriteName(Join("flag_", country)); }

std::string Util::GetResImageByTableId(int tableId) {
  return TableManager::GetItemImageString(tableId);
}

Object Util::CreateCaidai(Object parent, Vector3 localPosition) {
  const Object ribbons =
      ResourceManager::InstantiateGameObjectFromResource("Art/Effect/Caidai", parent);
  ribbons.SetLocalPosition(localPosition);
  return ribbons;
}

Object Util::CreateJianzeo(Object parent) {
  return ResourceManager::InstantiateGameObjectFromResource("Art/Effect/jianzao", parent);
}

}  // namespace drossmere
