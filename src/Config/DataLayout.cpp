/*
 * Fills the icon, amount, quality colour and debris mark of an existing cell.
 */
#include "Config/DataLayout.h"

#include "Config/Looks.h"
#include "host/TABLE.h"

namespace drossmere {

void DataLayout::Set(Object cell, std::string_view icon, int amount, int quality, ITEMTYPE type) {
  cell.FindChild<Sprite>("Icon").SetSpriteName(icon);
  cell.FindChild<Label>("Number").SetLabelText(amount);

  // Layouts name the background differently; Bg is tried only when item_base is absent.
  auto background = cell.FindOptional<Sprite>("item_base");
  if (!background) background = cell.FindOptional<Sprite>("Bg");
  background.SetColor(QualityColor(quality));

  cell.FindOptional("debris").SetActive(TABLE::IsEquipDebris(type));
}

}  // namespace drossmere
