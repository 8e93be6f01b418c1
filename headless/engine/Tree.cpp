#include "headless/engine/Tree.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace drossmere::headless {

std::string_view KindName(WidgetKind kind) {
  static constexpr std::array<std::string_view, std::variant_size_v<WidgetState>> kNames{
      "Object",   "Label",  "Sprite",      "Button", "Input",  "Grid",
      "Checkbox", "Slider", "ScrollPanel", "Camera", "Anchor", "Model"};
  return kNames.at(static_cast<std::size_t>(kind));
}

Object Tree::Create(Look look, Object parent) {
  Node* const above = Find(parent);
  if (!above && parent != Object()) return {};

  if (m_Free.empty()) {
    m_Free.push_back(static_cast<std::uint32_t>(m_Slots.size()));
    m_Slots.emplace_back();
  }
  const std::uint32_t index = m_Free.back();
  m_Free.pop_back();
  Slot& slot = m_Slots[index];
  slot.node.reset(new Node{std::move(look), parent, {}, nullptr});

  const Object object({index, slot.generation});
  if (above) above->children.push_back(object);
  return object;
}

Object Tree::Build(const Layout& layout, Object parent) {
  const Object object = Create(layout.look, parent);
  Node* const node = Find(object);
  if (!node) return {};
  node->children.reserve(layout.children.size());
  for (const Layout& child : layout.children) Build(child, object);
  return object;
}

Object Tree::Copy(Object original, Object parent) {
  const Node* const source = Find(original);
  if (!source) return {};
  // The copy joins its parent last, since that may lie inside the original.
  const Object copy = Create(source->look, {});
  Node* const node = Find(copy);
  node->children.reserve(source->children.size());
  for (const Object child : source->children) Copy(child, copy);
  if (Node* const above = Find(parent)) {
    node->parent = parent;
    above->children.push_back(copy);
  }
  return copy;
}

void Tree::Destroy(Object object) {
  if (!Find(object)) return;
  Detach(object);
  Release(object);
}

void Tree::DestroyChildren(Object object) {
  Node* const node = Find(object);
  if (!node) return;
  for (const Object child : node->children) Release(child);
  node->children.clear();
}

void Tree::Reparent(Object child, Object parent) {
  Node* const node = Find(child);
  Node* const above = Find(parent);
  if (!node || !above) return;
  for (Object ancestor = parent; Find(ancestor); ancestor = Find(ancestor)->parent) {
    if (ancestor == child) return;
  }
  Detach(child);
  node->parent = parent;
  above->children.push_back(child);
}

void Tree::Detach(Object object) {
  if (Node* const parent = Find(Find(object)->parent)) std::erase(parent->children, object);
}

void Tree::Release(Object object) {
  const std::uint32_t index = object.GetId().slot;
  const std::unique_ptr<Node> node = std::move(m_Slots[index].node);
  ++m_Slots[index].generation;
  m_Free.push_back(index);
  for (const Object child : node->children) Release(child);
}

Object Tree::Resolve(Object from, std::string_view path) const {
  while (const Node* const node = Find(from)) {
    if (path.empty()) return from;
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    from = step == ".." ? node->parent : Child(*node, step);
  }
  return {};
}

Object Tree::Child(const Node& parent, std::string_view step) const {
  int nth = 1;
  if (const std::size_t open = step.rfind('['); step.ends_with(']') && open != step.npos) {
    std::from_chars(step.data() + open + 1, step.data() + step.size(), nth);
    step = step.substr(0, open);
  }
  int seen = 0;
  for (const Object child : parent.children) {
    if (Find(child)->look.name == step && ++seen == nth) return child;
  }
  return {};
}

Object Tree::RootOf(Object object) const {
  const Node* const node = Find(object);
  return node && Find(node->parent) ? RootOf(node->parent) : object;
}

std::string Tree::PathOf(Object object) const {
  const Node* const node = Find(object);
  if (!node) return "";
  return Find(node->parent) ? PathOf(node->parent) + "/" + node->look.name : node->look.name;
}

bool Tree::IsVisible(Object object) const {
  const Node* const node = Find(object);
  return node && node->look.active && (node->parent == Object() || IsVisible(node->parent));
}

}  // namespace drossmere::headless
