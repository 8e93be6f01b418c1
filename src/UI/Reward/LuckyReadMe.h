#pragma once

#include "host/Component.h"

namespace drossmere {

/// How the lucky wheel works. All of it is in the layout.
class LuckyReadMe final : public Component {};

}  // namespace drossmere
