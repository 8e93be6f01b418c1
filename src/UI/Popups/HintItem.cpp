/*
 * Fills one row of the level-up list from a hint: its picture, name and text, and the new level
 * when both of the hint's levels are valid.
 */
#include "UI/Popups/HintItem.h"

#include "host/TABLE.h"

namespace drossmere {

void HintItem::Initialize(const LevelHintRow& hint) {
  Find<Sprite>("Icon").SetSpriteName(hint.Image);
  Find<Label>("Name").SetLabelText(hint.Name);
  Find<Label>("Text").SetLabelText(hint.Title);

  const auto level = Root().FindOptional<Label>("Level");
  const bool hasLevel = !TABLE::IsInvalidInt32(hint.Level) && !TABLE::IsInvalidInt32(hint.NewLevel);
  level.SetActive(hasLevel);
  if (hasLevel) level.SetLabel(hint.NewLevel);
}

}  // namespace drossmere
