#pragma once

#include "host/Component.h"

namespace drossmere {

/// Lists the languages, with the present one checked.
class LanguagesUI final : public Component {
 private:
  void OnStart() override;
};

}  // namespace drossmere
