#pragma once

#include <string_view>

#include "host/Widgets.h"

namespace drossmere {

/// One of the four arrows around the box of a forced click, with its hint bubble.
class ArrowItem {
 public:
  enum class Side { Up = 1, Right = 2, Down = 3, Left = 4 };

  ArrowItem(Side side, Object arrow);

  Side GetSide() const { return m_Side; }
  /// Shows the arrow beside a box of that size.
  void Show(std::string_view hint, Vector3 boxSize) const;
  void Hide() const { m_Arrow.SetActive(false); }

 private:
  Side m_Side;
  Object m_Arrow;
  Object m_Bubble;
  Label m_Text;
};

}  // namespace drossmere
