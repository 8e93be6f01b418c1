#pragma once

#include <string_view>

#include "host/Component.h"
#include "host/Values.h"

namespace drossmere {

/// One announcement in the notice window.
class NoticeItem final : public Component {
 public:
  /// Fills the row, and sizes it to its body.
  void Init(std::string_view title, std::string_view text, Color ornament);
  /// The room that the row takes in the list, with the gap below it.
  double GetHeight() const;

 private:
  double m_Height = 0;
};

}  // namespace drossmere
