#pragma once

#include "Enum/ITEMTYPE.h"
#include "host/Values.h"

/// Questions about the cells of configuration tables.
namespace drossmere::TABLE {

constexpr bool IsInvalidInt32(int cell) { return cell == kInvalidInt32; }
constexpr bool IsInvalid(Int2 cell) { return IsInvalidInt32(cell.field1); }
constexpr bool IsInvalid(Int3 cell) { return IsInvalidInt32(cell.field1); }
/// A rectangle needs all of its numbers.
constexpr bool IsInvalid(Int4 cell) {
  return IsInvalidInt32(cell.field1) || IsInvalidInt32(cell.field2) ||
         IsInvalidInt32(cell.field3) || IsInvalidInt32(cell.field4);
}

/// The cell's number, or `fallback` when it is unset.
constexpr int ValueOr(int cell, int fallback) { return IsInvalidInt32(cell) ? fallback : cell; }

constexpr bool IsEquip(ITEMTYPE type) { return type == ITEMTYPE::Equip; }
constexpr bool IsEquipDebris(ITEMTYPE type) { return type == ITEMTYPE::Equip_Debris; }

}  // namespace drossmere::TABLE
