#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "headless/engine/Node.h"

namespace drossmere::headless {

/// The name of a kind of widget, which is also its element in a layout file.
std::string_view KindName(WidgetKind kind);

/// Every object of the scene. A node never moves, but any listener may destroy it: look it up again
/// after running one. A destroyed object's slot keeps its node for the next object made, so that
/// opening a screen again costs no allocation for what it had before.
class Tree {
 public:
  /// The children of an object, in order. Walking them must not add or remove any.
  class ChildList {
   public:
    class Iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = Object;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = Object;

      Iterator() = default;
      Iterator(const Tree* tree, std::uint32_t slot) : m_Tree(tree), m_Slot(slot) {}
      Object operator*() const { return m_Tree->Handle(m_Slot); }
      Iterator& operator++() {
        m_Slot = m_Tree->NodeAt(m_Slot).next;
        return *this;
      }
      Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
      }
      bool operator==(const Iterator& other) const { return m_Slot == other.m_Slot; }

     private:
      const Tree* m_Tree = nullptr;
      std::uint32_t m_Slot = kNoSlot;
    };

    ChildList(const Tree* tree, const Node* parent) : m_Tree(tree), m_Parent(parent) {}
    Iterator begin() const { return {m_Tree, m_Parent ? m_Parent->firstChild : kNoSlot}; }
    Iterator end() const { return {m_Tree, kNoSlot}; }
    std::size_t size() const { return m_Parent ? m_Parent->childCount : 0; }
    bool empty() const { return size() == 0; }

   private:
    const Tree* m_Tree;
    const Node* m_Parent;
  };

  /// Null when the object is gone.
  Node* Find(Object object) const {
    const auto [slot, generation] = object.GetId();
    if (slot >= m_Slots.size()) return nullptr;
    const Slot& held = m_Slots[slot];
    return held.live && held.generation == generation ? held.node.get() : nullptr;
  }
  /// Null when the object is gone or carries another widget.
  template <class State>
  State* Widget(Object object) const {
    Node* node = Find(object);
    return node ? std::get_if<State>(&node->look.widget) : nullptr;
  }

  /// With an empty `parent` the new object is a root; under one that is gone nothing is made.
  Object Create(const Look& look, Object parent);
  Object Create(Look&& look, Object parent);
  Object Build(const Layout& layout, Object parent);
  Object Copy(Object original, Object parent);
  void Destroy(Object object);
  void DestroyChildren(Object object);
  void Reparent(Object child, Object parent);

  /// None for an object that is gone.
  ChildList Children(Object parent) const { return {this, Find(parent)}; }
  /// Empty when there is none.
  Object LastChild(Object parent) const;
  Object NextSibling(Object child) const;
  /// Orders the children by the bytes of their names; equal names keep their order.
  void SortChildrenByName(Object parent);
  /// Moves a child among siblings that are in the order of their names to where sorting would put
  /// it, after those of its name. It looks from both ends, so that a child that belongs near one
  /// costs little.
  void PlaceByName(Object child);
  /// Moves a child to just before `next`, one of its siblings, or last when `next` is empty.
  void MoveBefore(Object child, Object next);

  /// The object at a slash path, or an empty handle. ".." is the parent, and "Item[2]" the second
  /// child of that name.
  Object Resolve(Object from, std::string_view path) const;
  Object RootOf(Object object) const;
  /// The names from the root down to the object; a screen's root is named for its key.
  std::string PathOf(Object object) const;
  bool IsVisible(Object object) const;
  /// Whether a walk from the root down comes to `left` before `right`, of one root.
  bool Precedes(Object left, Object right) const;
  std::size_t Count() const { return m_Slots.size() - m_Free.size(); }
  /// How many objects have been destroyed so far, so that what refers to objects can tell when it
  /// may refer to one that is gone.
  std::uint64_t Destroyed() const { return m_Destroyed; }

  /// Calls `visit(object, node)` from `root` down, in tree order, and goes below where it says
  /// true. It must not run listeners or change the tree's shape.
  template <class Visit>
  void Walk(Object root, const Visit& visit) const {
    Node* node = Find(root);
    if (!node || !visit(root, *node)) return;
    for (const Object child : ChildList(this, node)) Walk(child, visit);
  }

 private:
  struct Slot {
    std::uint32_t generation = 1;
    bool live = false;
    std::unique_ptr<Node> node = std::make_unique<Node>();
  };

  Node& NodeAt(std::uint32_t slot) const { return *m_Slots[slot].node; }
  Object Handle(std::uint32_t slot) const { return Object({slot, m_Slots[slot].generation}); }
  /// A free slot, live now, whose node has no links and an old look.
  std::uint32_t Take();
  Object Place(std::uint32_t slot, Object parent);
  void Link(std::uint32_t slot, Object parent);
  /// As `Link`, with the parent's node at hand.
  void LinkLast(std::uint32_t slot, Object parent, Node& above);
  /// Copies a node and all below it into new slots, and gives the copy's, which has no parent.
  std::uint32_t CopyUnlinked(const Node& source);
  /// The same for what a layout describes.
  std::uint32_t BuildUnlinked(const Layout& layout);
  /// Links an unlinked slot into its parent's children before `next`, or last.
  void LinkBefore(std::uint32_t slot, Object parent, std::uint32_t next);
  void Unlink(std::uint32_t slot);
  Object Child(const Node& parent, std::string_view step) const;
  void Release(std::uint32_t slot);

  std::vector<Slot> m_Slots;
  std::vector<std::uint32_t> m_Free;
  std::vector<std::uint32_t> m_Order;  ///< Room for sorting children.
  std::uint64_t m_Destroyed = 0;
};

}  // namespace drossmere::headless
