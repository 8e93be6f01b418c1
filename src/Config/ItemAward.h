#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Enum/ITEMTYPE.h"
#include "host/Component.h"

namespace drossmere {

/// A cell that shows an item or a corps with an amount: a reward, a drop or a price. An id without
/// a row leaves the cell as it was.
class ItemAward final : public Component {
 public:
  /// Refill a grid with one cell for each award.
  static void SetAwardItemsByInt3(Grid grid, Object cellTemplate, std::span<const Int3> awards);
  static void SetAwardItemsByInt2(Grid grid, Object cellTemplate, std::span<const Int2> awards);

  /// Kind, id and amount; kind 1 is an item and any other a corps.
  void SetByInt3(Int3 award);
  /// Item and amount.
  void SetByInt2(Int2 award);
  /// As `SetByInt2`, and the amount can turn red.
  void SetByItemID(int itemId, int amount);
  void SetCorp(std::string_view icon, int amount);
  /// Picks the background for a kind of item; a negative kind also whitens it.
  void SetBg(ITEMTYPE type);

  /// Whether an amount that the player does not hold is red. That is decided when it is drawn.
  void EnableColor();
  void DisableColor();
  /// Whether the amount has an "x" in front.
  void EnableX();
  void DisableX();

 private:
  void OnStart() override;
  void SetItem(std::string_view icon, int amount);
  void ShowDebrisMark(bool shown);
  void UpdateNumber();

  Sprite m_BG;
  Sprite m_Icon;
  Sprite m_IconCorp;
  Sprite m_DebrisMark;
  Label m_Number;
  std::optional<int> m_ItemId;
  std::optional<int> m_CacheNumber;
  bool m_EnableColor = false;
  bool m_EnableX = false;
};

}  // namespace drossmere
