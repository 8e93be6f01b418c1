/*
 * Registers the one running set of screen components, which `Get`, `Share` and `Open` reach
 * through `Current`. The registry is only viewed, so its lists must outlive this object.
 */
#include "Config/Screens.h"

#include <algorithm>
#include <cassert>

#include "host/logger.h"

namespace drossmere {

namespace {

Screens* current = nullptr;

}  // namespace

Screens::Screens(std::span<const RegistryList> registry) : m_Registry(registry) {
  assert(!current && "one Layer at a time");
  current = this;
}

Screens::~Screens() { current = nullptr; }

Screens& Screens::Current() {
  assert(current && "no Layer is running");
  return *current;
}

std::optional<ScreenKey> Screens::KeyHeadedBy(std::shared_ptr<Component> (*component)()) const {
  const auto list = std::find_if(m_Registry.begin(), m_Registry.end(), [&](const auto& list) {
    // Lists are matched by function address; the test for empty must come first, as `front` needs
    // an element.
    return !list.components.empty() && list.components.front().component == component;
  });
  if (list == m_Registry.end()) {
    logger::error("Open: the component heads no screen's list");
    return std::nullopt;
  }
  return list->key;
}

}  // namespace drossmere
