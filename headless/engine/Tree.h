#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "headless/engine/Node.h"

namespace drossmere::headless {

/// The name of a kind of widget, which is also its element in a layout file.
std::string_view KindName(WidgetKind kind);

/// Every object of the scene. A node never moves, but any listener may destroy it: look it up again
/// after running one.
class Tree {
 public:
  /// Null when the object is gone.
  Node* Find(Object object) const {
    const auto [slot, generation] = object.GetId();
    if (slot >= m_Slots.size() || m_Slots[slot].generation != generation) return nullptr;
    return m_Slots[slot].node.get();
  }
  /// Null when the object is gone or carries another widget.
  template <class State>
  State* Widget(Object object) const {
    Node* node = Find(object);
    return node ? std::get_if<State>(&node->look.widget) : nullptr;
  }

  /// With an empty `parent` the new object is a root; under one that is gone nothing is made.
  Object Create(Look look, Object parent);
  Object Build(const Layout& layout, Object parent);
  Object Copy(Object original, Object parent);
  void Destroy(Object object);
  void DestroyChildren(Object object);
  void Reparent(Object child, Object parent);

  /// The object at a slash path, or an empty handle. ".." is the parent, and "Item[2]" the second
  /// child of that name.
  Object Resolve(Object from, std::string_view path) const;
  Object RootOf(Object object) const;
  /// The names from the root down to the object; a screen's root is named for its key.
  std::string PathOf(Object object) const;
  bool IsVisible(Object object) const;
  std::size_t Count() const { return m_Slots.size() - m_Free.size(); }

  /// Calls `visit(object, node)` from `root` down, in tree order, and goes below where it says
  /// true. It must not run listeners or change the tree's shape.
  template <class Visit>
  void Walk(Object root, const Visit& visit) const {
    Node* node = Find(root);
    if (!node || !visit(root, *node)) return;
    for (const Object child : node->children) Walk(child, visit);
  }

 private:
  struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<Node> node;
  };

  Object Child(const Node& parent, std::string_view step) const;
  void Detach(Object object);
  void Release(Object object);

  std::vector<Slot> m_Slots;
  std::vector<std::uint32_t> m_Free;
};

}  // namespace drossmere::headless
