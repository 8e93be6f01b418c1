/*
 * Keeps the objects as nodes in numbered slots, with each node's children in a doubly linked list
 * of slot numbers. New objects take a slot from `m_Free`, get their look and are linked to a
 * parent last; destroyed ones are unlinked, then released with all below them, and their slots are
 * used again. Callers hold handles that `Find` turns into nodes, while the private methods work on
 * bare slots and rely on their callers for valid ones. Changes to a list must keep both
 * directions, the parent's two ends and `childCount` in step.
 */
#include "headless/engine/Tree.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <utility>

namespace drossmere::headless {

namespace {

/// What a free slot's node may keep of the buffers of its last object. Beyond it they are given
/// back, so that one long text does not stay held by a slot for the rest of the run.
constexpr std::size_t kKeptBytes = 512;

// A short string lies inside the string object itself, and the capacity of an empty one is that
// limit; only a larger capacity means a buffer of its own.
std::size_t HeldBytes(const std::string& text) {
  return text.capacity() > std::string().capacity() ? text.capacity() : 0;
}

std::size_t HeldBytes(const std::vector<std::string>& texts) {
  std::size_t bytes = texts.capacity() * sizeof(std::string);
  for (const std::string& text : texts) bytes += HeldBytes(text);
  return bytes;
}

std::size_t HeldBytes(const LabelState& label) {
  return HeldBytes(label.text) + HeldBytes(label.authored);
}
std::size_t HeldBytes(const SpriteState& sprite) {
  return HeldBytes(sprite.sprite) + HeldBytes(sprite.atlas);
}
std::size_t HeldBytes(const ButtonState& button) { return HeldBytes(button.caption); }
std::size_t HeldBytes(const InputState& input) {
  return HeldBytes(input.text) + HeldBytes(input.hint);
}
std::size_t HeldBytes(const CheckboxState& box) {
  return HeldBytes(box.caption) + HeldBytes(box.group) + HeldBytes(box.shownWhenOn) +
         HeldBytes(box.shownWhenOff);
}
std::size_t HeldBytes(const ModelState& model) { return HeldBytes(model.resource); }
// Takes the states without an overload above, which have no strings to count. A new state with
// strings needs its own overload, or its buffers are missed here.
template <class State>
std::size_t HeldBytes(const State&) {
  return 0;
}

}  // namespace

std::string_view KindName(WidgetKind kind) {
  static constexpr std::array<std::string_view, std::variant_size_v<WidgetState>> kNames{
      "Object",   "Label",  "Sprite",      "Button", "Input",  "Grid",
      "Checkbox", "Slider", "ScrollPanel", "Camera", "Anchor", "Model"};
  return kNames.at(static_cast<std::size_t>(kind));
}

// Hands out the slot freed last, or a new one when none is free. The node may still hold the look
// of its last object, so the caller must assign a whole look.
std::uint32_t Tree::Take() {
  if (m_Free.empty()) {
    m_Free.push_back(static_cast<std::uint32_t>(m_Slots.size()));
    m_Slots.emplace_back();
  }
  const std::uint32_t slot = m_Free.back();
  m_Free.pop_back();
  m_Slots[slot].live = true;
  return slot;
}

// A parent that is not found leaves the object unlinked, as a root.
Object Tree::Place(std::uint32_t slot, Object parent) {
  if (Find(parent)) Link(slot, parent);
  return Handle(slot);
}

Object Tree::Create(const Look& look, Object parent) {
  // An empty handle as parent asks for a root, whereas a handle to an object that is gone makes
  // nothing.
  if (!Find(parent) && parent != Object()) return {};
  const std::uint32_t slot = Take();
  NodeAt(slot).look = look;  // Into the buffers that the slot kept.
  return Place(slot, parent);
}

Object Tree::Create(Look&& look, Object parent) {
  if (!Find(parent) && parent != Object()) return {};
  const std::uint32_t slot = Take();
  NodeAt(slot).look = std::move(look);
  return Place(slot, parent);
}

Object Tree::Build(const Layout& layout, Object parent) {
  const Object object = Create(layout.look, parent);
  if (Node* const node = Find(object)) {
    for (const Layout& child : layout.children) LinkLast(BuildUnlinked(child), object, *node);
  }
  return object;
}

// Builds from the bottom up: each child's subtree is complete before it is linked here, and the
// returned slot has no parent yet. `node` is held across calls that add slots, so nodes must keep
// their addresses while `m_Slots` grows.
std::uint32_t Tree::BuildUnlinked(const Layout& layout) {
  const std::uint32_t slot = Take();
  Node& node = NodeAt(slot);
  node.look = layout.look;  // Into the buffers that the slot kept.
  for (const Layout& child : layout.children) LinkLast(BuildUnlinked(child), Handle(slot), node);
  return slot;
}

Object Tree::Copy(Object original, Object parent) {
  const Node* const source = Find(original);
  if (!source) return {};
  // The copy joins its parent last, since that may lie inside the original.
  return Place(CopyUnlinked(*source), parent);
}

// Copies looks and children but not attachments, so a copy starts without listeners or components.
std::uint32_t Tree::CopyUnlinked(const Node& source) {
  const std::uint32_t slot = Take();
  Node& copy = NodeAt(slot);
  copy.look = source.look;
  for (std::uint32_t child = source.firstChild; child != kNoSlot; child = NodeAt(child).next) {
    LinkLast(CopyUnlinked(NodeAt(child)), Handle(slot), copy);
  }
  return slot;
}

void Tree::Destroy(Object object) {
  if (!Find(object)) return;
  // `Release` clears only the object's own links, so the siblings and the parent have to be joined
  // up first.
  Unlink(object.GetId().slot);
  Release(object.GetId().slot);
}

void Tree::DestroyChildren(Object object) {
  Node* const node = Find(object);
  if (!node) return;
  // The whole list is cut off before any child is released, so what runs as attachments end finds
  // the parent already empty. It also spares unlinking the children one by one.
  std::uint32_t child = std::exchange(node->firstChild, kNoSlot);
  node->lastChild = kNoSlot;
  node->childCount = 0;
  while (child != kNoSlot) {
    // Read before the release, which clears the link.
    const std::uint32_t next = NodeAt(child).next;
    Release(child);
    child = next;
  }
}

void Tree::Reparent(Object child, Object parent) {
  if (!Find(child) || !Find(parent)) return;
  // Refuses a parent that is the child itself or lies below it, since the links would form a ring.
  // A move to the parent that it already has puts the child last.
  for (Object ancestor = parent; Find(ancestor); ancestor = Find(ancestor)->parent) {
    if (ancestor == child) return;
  }
  Unlink(child.GetId().slot);
  Link(child.GetId().slot, parent);
}

Object Tree::LastChild(Object parent) const {
  const Node* const node = Find(parent);
  return node && node->lastChild != kNoSlot ? Handle(node->lastChild) : Object();
}

Object Tree::NextSibling(Object child) const {
  const Node* const node = Find(child);
  return node && node->next != kNoSlot ? Handle(node->next) : Object();
}

void Tree::SortChildrenByName(Object parent) {
  Node* const node = Find(parent);
  if (!node) return;
  // True when the child after this one has a name that is not smaller, so equal names count as
  // sorted. A list already in order is found in one walk and left untouched.
  const auto inOrder = [this](const Node& child) {
    return child.next == kNoSlot || !(NodeAt(child.next).look.name < child.look.name);
  };
  std::uint32_t unsorted = node->firstChild;
  while (unsorted != kNoSlot && inOrder(NodeAt(unsorted))) unsorted = NodeAt(unsorted).next;
  if (unsorted == kNoSlot) return;
  // A member rather than a local, so that its buffer serves later sorts too.
  m_Order.clear();
  for (std::uint32_t child = node->firstChild; child != kNoSlot; child = NodeAt(child).next) {
    m_Order.push_back(child);
  }
  std::stable_sort(m_Order.begin(), m_Order.end(), [this](std::uint32_t left, std::uint32_t right) {
    return NodeAt(left).look.name < NodeAt(right).look.name;
  });
  // Relinks the children in their new order; `childCount` stays, since none joins or leaves.
  std::uint32_t previous = kNoSlot;
  for (const std::uint32_t child : m_Order) {
    Node& linked = NodeAt(child);
    linked.previous = previous;
    linked.next = kNoSlot;
    if (previous == kNoSlot) {
      node->firstChild = child;
    } else {
      NodeAt(previous).next = child;
    }
    previous = child;
  }
  node->lastChild = previous;
}

// Moves a child towards the front to its place by name, behind siblings of the same name. It looks
// only at the siblings before it, which must already be in order.
void Tree::PlaceByName(Object child) {
  Node* const node = Find(child);
  if (!node || !Find(node->parent)) return;
  const std::string& name = node->look.name;
  const std::uint32_t slot = child.GetId().slot;
  // The first sibling named after it, looked for from the front, and the last named at most as
  // it, from the back: whichever is found first says where it goes.
  std::uint32_t front = Find(node->parent)->firstChild;
  std::uint32_t back = node->previous;
  std::uint32_t next = kNoSlot;
  // With a, c, e and then b, the back passes e and c while the front passes a and stops at c, so b
  // goes before c. A new name near either end is placed in a few steps.
  while (true) {
    if (back == kNoSlot || !(name < NodeAt(back).look.name)) {
      next = back == kNoSlot ? Find(node->parent)->firstChild : NodeAt(back).next;
      break;
    }
    back = NodeAt(back).previous;
    if (front == slot) return;
    if (name < NodeAt(front).look.name) {
      next = front;
      break;
    }
    front = NodeAt(front).next;
  }
  if (next == slot) return;
  // Copied, because `Unlink` clears the node's own parent.
  const Object parent = node->parent;
  Unlink(slot);
  LinkBefore(slot, parent, next);
}

// A `next` that is not found stands for the end of the list. A sibling under another parent is
// refused, so this never changes the parent.
void Tree::MoveBefore(Object child, Object next) {
  Node* const node = Find(child);
  if (!node || child == next) return;
  const Node* const after = Find(next);
  if (after && after->parent != node->parent) return;
  const Object parent = node->parent;
  // The child that now stands just before the target place is the moved child itself, so there is
  // nothing to do.
  if (!Find(parent) || (after ? after->previous : Find(parent)->lastChild) == child.GetId().slot) {
    return;
  }
  const std::uint32_t slot = child.GetId().slot;
  Unlink(slot);
  LinkBefore(slot, parent, after ? next.GetId().slot : kNoSlot);
}

// The slot must be unlinked already and `next` must be a child of `parent`; `kNoSlot` appends.
void Tree::LinkBefore(std::uint32_t slot, Object parent, std::uint32_t next) {
  if (next == kNoSlot) return Link(slot, parent);
  Node& above = *Find(parent);
  Node& node = NodeAt(slot);
  Node& after = NodeAt(next);
  node.parent = parent;
  node.next = next;
  node.previous = after.previous;
  (after.previous == kNoSlot ? above.firstChild : NodeAt(after.previous).next) = slot;
  after.previous = slot;
  ++above.childCount;
}

void Tree::Link(std::uint32_t slot, Object parent) { LinkLast(slot, parent, *Find(parent)); }

// `above` must be the node of `parent`; passing both spares a search for each child when a subtree
// is built.
void Tree::LinkLast(std::uint32_t slot, Object parent, Node& above) {
  Node& node = NodeAt(slot);
  node.parent = parent;
  node.previous = above.lastChild;
  node.next = kNoSlot;
  if (above.lastChild == kNoSlot) {
    above.firstChild = slot;
  } else {
    NodeAt(above.lastChild).next = slot;
  }
  above.lastChild = slot;
  ++above.childCount;
}

void Tree::Unlink(std::uint32_t slot) {
  Node& node = NodeAt(slot);
  Node* const above = Find(node.parent);
  // A root is in no list, so there is nothing to undo.
  if (!above) return;
  (node.previous == kNoSlot ? above->firstChild : NodeAt(node.previous).next) = node.next;
  (node.next == kNoSlot ? above->lastChild : NodeAt(node.next).previous) = node.previous;
  --above->childCount;
  node.parent = {};
  node.previous = node.next = kNoSlot;
}

// Frees a slot and all below it. The caller must have taken the object out of its parent's list.
void Tree::Release(std::uint32_t slot) {
  Slot& held = m_Slots[slot];
  Node& node = *held.node;
  // Ends last, after the objects below, as the node did when it was freed whole.
  const std::unique_ptr<Attachments> attached = std::move(node.attachments);
  held.live = false;
  // Each release changes the generation, so that the slot's next object can be told from this one.
  // On overflow it goes on at 1 and skips 0.
  if (++held.generation == 0) held.generation = 1;
  ++m_Destroyed;
  // Kept before the links are cleared, as the loop at the end still needs the first child.
  std::uint32_t child = node.firstChild;
  node.parent = {};
  node.firstChild = node.lastChild = node.previous = node.next = kNoSlot;
  node.childCount = 0;
  // The name and the widget's strings count together: buffers of 400 and 200 bytes make 600 and
  // are given back, while 400 alone stays for the next object.
  if (HeldBytes(node.look.name) +
          std::visit([](const auto& state) { return HeldBytes(state); }, node.look.widget) >
      kKeptBytes) {
    // Assigning an empty look would keep the buffers.
    std::destroy_at(&node.look);
    std::construct_at(&node.look);
  }
  m_Free.push_back(slot);
  // What a child's attachments do as they end may take this slot: the node is not read again.
  while (child != kNoSlot) {
    const std::uint32_t next = NodeAt(child).next;
    Release(child);
    child = next;
  }
}

// Walks one step at a time: "../Row[2]/Label" goes to the parent, its second child named "Row",
// then that one's "Label". An empty path gives `from` itself, and a step that leads nowhere ends
// the loop with an empty handle.
Object Tree::Resolve(Object from, std::string_view path) const {
  while (const Node* const node = Find(from)) {
    if (path.empty()) return from;
    // Steps are short: a plain scan for the slash costs less than a call that searches.
    const std::string_view step(path.begin(), std::find(path.begin(), path.end(), '/'));
    // The last step has no slash after it, so the removal is held to what is left.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    from = step == ".." ? node->parent : Child(*node, step);
  }
  return {};
}

Object Tree::Child(const Node& parent, std::string_view step) const {
  int nth = 1;
  if (const std::size_t open = step.ends_with(']') ? step.rfind('[') : step.npos;
      open != step.npos) {
    // The number counts from 1 among children of the same name. If no number can be read, `nth`
    // stays 1, so "Row[x]" finds the first "Row"; "Row[0]" finds nothing.
    std::from_chars(step.data() + open + 1, step.data() + step.size(), nth);
    step = step.substr(0, open);
  }
  // Most names differ in their length or their first letter, and all are short: a plain loop
  // compares them for less than a call would.
  const auto named = [step](const std::string& name) {
    if (name.size() != step.size()) return false;
    for (std::size_t at = 0; at < step.size(); ++at) {
      if (name[at] != step[at]) return false;
    }
    return true;
  };
  int seen = 0;
  for (std::uint32_t child = parent.firstChild; child != kNoSlot; child = NodeAt(child).next) {
    if (named(NodeAt(child).look.name) && ++seen == nth) return Handle(child);
  }
  return {};
}

// An object that is not found comes back unchanged.
Object Tree::RootOf(Object object) const {
  for (const Node* node = Find(object); node;) {
    const Node* const above = Find(node->parent);
    if (!above) break;
    object = node->parent;
    node = above;
  }
  return object;
}

std::string Tree::PathOf(Object object) const {
  const Node* const node = Find(object);
  if (!node) return "";
  // Names are joined from the root down, as in "Root/Panel/Label".
  return Find(node->parent) ? PathOf(node->parent) + "/" + node->look.name : node->look.name;
}

bool Tree::IsVisible(Object object) const {
  while (const Node* const node = Find(object)) {
    if (!node->look.active) return false;
    // An empty parent marks a true root. A parent handle that finds no node ends the loop instead,
    // and the object counts as not visible.
    if (node->parent == Object()) return true;
    object = node->parent;
  }
  return false;
}

}  // namespace drossmere::headless

namespace drossmere::headless {

// Tells whether `left` comes first when the tree is walked with parents before their children.
// Both lines of ancestors are followed from the root to where they part: for Root/A/X and Root/B
// the answer is whether A stands before B.
bool Tree::Precedes(Object left, Object right) const {
  const auto lineOf = [this](Object object) {
    std::vector<Object> line;
    for (; Find(object); object = Find(object)->parent) line.push_back(object);
    return line;  // From the object up.
  };
  const std::vector<Object> lefts = lineOf(left);
  const std::vector<Object> rights = lineOf(right);
  auto l = lefts.rbegin();
  auto r = rights.rbegin();
  while (l != lefts.rend() && r != rights.rend() && *l == *r) ++l, ++r;
  // One line ended inside the other: an ancestor precedes what is below it, and an object does not
  // precede itself.
  if (l == lefts.rend() || r == rights.rend()) return l == lefts.rend() && r != rights.rend();
  // Siblings: looked for both ways at once, so that near ones cost little.
  std::uint32_t after = Find(*l)->next;
  std::uint32_t before = Find(*l)->previous;
  const std::uint32_t wanted = r->GetId().slot;
  while (after != kNoSlot || before != kNoSlot) {
    if (after == wanted) return true;
    if (before == wanted) return false;
    if (after != kNoSlot) after = NodeAt(after).next;
    if (before != kNoSlot) before = NodeAt(before).previous;
  }
  // Reached when the lines part at two different roots, which are in no common list; neither then
  // precedes the other.
  return false;
}

}  // namespace drossmere::headless
