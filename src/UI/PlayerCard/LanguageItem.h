#pragma once

#include <string_view>

#include "host/Component.h"

namespace drossmere {

/// A language that the game speaks.
struct LanguageEntry {
  std::string_view Name;
  std::string_view Image;
  std::string_view Language;  ///< As the host names it.
};

/// One row of the language picker. Choosing it restarts the client.
class LanguageItem final : public Component {
 public:
  void Initialize(const LanguageEntry& entry);
};

}  // namespace drossmere
