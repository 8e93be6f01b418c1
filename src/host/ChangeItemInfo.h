#pragma once

#include "Enum/VALUE_TYPE.h"
#include "host/Widgets.h"

/// Follows how much the player holds of an item.
namespace drossmere::ChangeItemInfo {

/// Calls `listener` now and after every change, for as long as `owner` exists.
void Add(int itemId, Object owner, Action listener);
/// Keeps a label on the amount held. With `ITEM_COLOR` the label shows `price` instead, in red
/// while the player holds less.
void Add(int itemId, Label label, VALUE_TYPE type = VALUE_TYPE::NORMAL, int price = 0);

}  // namespace drossmere::ChangeItemInfo
