/*
 * Runs the hooks of components bound to objects. Bind attaches a component to its tree node and
 * lists those that want frames in m_PerFrame, sorted by a rising order number. Step goes through
 * that list, moving components on hidden objects to a waiting list on their node. When
 * MayHaveAppeared has reported an object, Wake puts them back by order number, so hiding does not
 * change the order of hooks.
 */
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
  // A component bound again to the same object is not attached twice, yet its Start hook runs
  // again.
  if (std::find(bound.begin(), bound.end(), component) == bound.end()) {
    bound.push_back(component);
    if (Hooks::WantsFrames(*component)) m_PerFrame.push_back({component, object, ++m_Bound});
  }
  Hooks::Start(*component, object);
}

void Components::RunHook(Object object, void (*hook)(Component&)) {
  Node* const node = Host().tree.Find(object);
  if (!node) return;
  // A copy, so a hook may bind to this object or destroy it without upsetting the loop or freeing
  // the component it runs in.
  const auto bound = node->Attached().components;
  for (const auto& component : bound) {
    if (object) hook(*component);
  }
}

void Components::Wait(const Bound& bound) {
  Node* const node = Host().tree.Find(bound.object);
  if (!node) return;
  Attachments& attached = node->Attached();
  // The flag keeps an object in m_Waiting once, however many of its components wait.
  if (!std::exchange(attached.listedAsWaiting, true)) m_Waiting.push_back(bound.object);
  attached.waiting.push_back({bound.order, bound.component});
  // Looks at two entries for at most one added, so stale entries are cleared as the list grows.
  Sweep(2);
}

void Components::Sweep(int objects) {
  const Tree& tree = Host().tree;
  for (; objects > 0 && !m_Waiting.empty(); --objects) {
    if (m_Swept >= m_Waiting.size()) m_Swept = 0;
    Node* const node = tree.Find(m_Waiting[m_Swept]);
    if (node && !node->attachments->waiting.empty()) {
      ++m_Swept;
    } else {
      if (node) node->attachments->listedAsWaiting = false;
      // The last entry fills the gap, and m_Swept stays put so that this entry is looked at next.
      m_Waiting[m_Swept] = m_Waiting.back();
      m_Waiting.pop_back();
    }
  }
}

void Components::Wake(std::size_t& next, std::size_t& count) {
  const Tree& tree = Host().tree;
  for (const Object object : std::exchange(m_Appeared, {})) {
    if (!tree.IsVisible(object)) continue;
    tree.Walk(object, [&](Object shown, Node& node) {
      if (!node.look.active) return false;
      if (!node.attachments || node.attachments->waiting.empty()) return true;
      for (auto& [order, component] : std::exchange(node.attachments->waiting, {})) {
        // Relies on m_PerFrame being sorted by order: 3 goes back between 1 and 4.
        const auto place = std::upper_bound(
            m_PerFrame.begin(), m_PerFrame.end(), order,
            [](std::uint64_t wanted, const Bound& bound) { return wanted < bound.order; });
        const auto index = static_cast<std::size_t>(place - m_PerFrame.begin());
        m_PerFrame.insert(place, {std::move(component), shown, order});
        // With next at 2 and count at 5, an insertion at 1 gives 3 and 6: no hook runs twice, and
        // the woken one has missed its turn. An insertion at 3 raises count alone, and the
        // component still runs this frame.
        if (index < next) ++next;
        if (index <= count) ++count;
      }
      return true;
    });
  }
}

void Components::Step() {
  Client& host = Host();
  // By index, because a hook may bind further components; those wait for the next frame.
  std::size_t count = m_PerFrame.size();
  for (std::size_t i = 0;; ++i) {
    // Comes before the end check, as the last hook may have shown something that is still due this
    // frame.
    if (!m_Appeared.empty()) Wake(i, count);
    if (i >= count) break;
    const Object object = m_PerFrame[i].object;
    if (!host.tree.IsVisible(object)) {
      Wait(m_PerFrame[i]);
      // Entries are blanked here and erased after the loop, so the indexes hold while it runs.
      m_PerFrame[i].object = {};
      continue;
    }
    // The shared pointer keeps the component alive if its own hook destroys the object.
    const std::shared_ptr<Component> component = m_PerFrame[i].component.lock();
    Hooks::Update(*component);
    if (Hooks::Draws(*component)) {
      host.gui.BeginPass(object);
      if (object) Hooks::Draw(*component);
      if (Hooks::Draws(*component)) host.gui.EndPass();
    }
    if (!Hooks::WantsFrames(*component)) m_PerFrame[i].object = {};
  }
  // Keeps the remaining entries in order, as the search in Wake needs.
  std::erase_if(m_PerFrame, [](const Bound& bound) { return !bound.object; });
  Sweep(1);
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
