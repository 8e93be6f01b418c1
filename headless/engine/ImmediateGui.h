#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "headless/engine/Node.h"

namespace drossmere::headless {

/// Turns immediate-mode controls into objects under "GUI" of the drawing component's root, where
/// they are read and used like any others.
class ImmediateGui {
 public:
  void BeginPass(Object root);
  /// Removes the controls that this pass did not draw.
  void EndPass();

  /// The pass's next control, which is made anew when its name or kind has changed.
  Object Draw(std::string_view name, WidgetState widget);
  /// Whether the player has used the control since it was last asked.
  bool TakeUse(Object control);

 private:
  Object Holder() const;

  Object m_Root;
  std::size_t m_Drawn = 0;
  Object m_Last;  ///< The control that this pass drew last.
  std::vector<Object> m_Used;
};

}  // namespace drossmere::headless
