#include "headless/services/Components.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "headless/Client.h"
#include "host/LuaManager.h"

namespace drossmere {

namespace headless {

void Components::Bind(std::shared_ptr<Component> component, Object object) {
  Node* const node = Host().tree.Find(object);
  if (!node) return;
  auto& bound = node->Attached().components;
  if (std::find(bound.begin(), bound.end(), component) == bound.end()) {
    bound.push_back(component);
    if (Hooks::WantsFrames(*component)) m_PerFrame.push_back({component, object});
  }
  Hooks::Start(*component, object);
}

void Components::RunHook(Object object, void (*hook)(Component&)) {
  Node* const node = Host().tree.Find(object);
  if (!node) return;
  const auto bound = node->Attached().components;
  for (const auto& component : bound) {
    if (object) hook(*component);
  }
}

void Components::Step() {
  Client& host = Host();
  // By index, because a hook may bind further components; those wait for the next frame.
  for (std::size_t i = 0, count = m_PerFrame.size(); i < count; ++i) {
    const Object object = m_PerFrame[i].object;
    if (!host.tree.IsVisible(object)) continue;
    const std::shared_ptr<Component> component = m_PerFrame[i].component.lock();
    Hooks::Update(*component);
    host.gui.BeginPass(object);
    if (object) Hooks::Draw(*component);
    if (Hooks::WantsFrames(*component)) {
      host.gui.EndPass();
    } else {
      m_PerFrame[i].object = {};
    }
  }
  std::erase_if(m_PerFrame, [](const Bound& bound) { return !bound.object; });
}

bool Components::RunsNextFrame() const {
  const Tree& tree = Host().tree;
  return std::any_of(m_PerFrame.begin(), m_PerFrame.end(),
                     [&tree](const Bound& bound) { return tree.IsVisible(bound.object); });
}

}  // namespace headless

void LuaManager::AddComponent(std::shared_ptr<Component> component, Object object) {
  headless::Host().components.Bind(std::move(component), object);
}

}  // namespace drossmere
