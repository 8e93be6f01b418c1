#pragma once

namespace drossmere {

/// How a label shows the value that it is bound to.
enum class VALUE_TYPE {
  HINT = 0,
  NORMAL = 1,
  ITEM_COLOR = 2,
};

}  // namespace drossmere
