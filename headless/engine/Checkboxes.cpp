#include "headless/engine/Checkboxes.h"

#include <algorithm>
#include <utility>

#include "headless/Client.h"

namespace drossmere::headless {

namespace {

constexpr std::size_t kFewParts = 8;

template <class Test>
std::vector<Object> BoxesUnder(Object root, bool visibleOnly, const Test& test) {
  std::vector<Object> boxes;
  Host().tree.Walk(root, [&](Object object, Node& node) {
    if (visibleOnly && !node.look.active) return false;
    const auto* box = std::get_if<CheckboxState>(&node.look.widget);
    if (box && test(*box)) boxes.push_back(object);
    return true;
  });
  return boxes;
}

/// In the order of a walk from the root down.
void SortInTreeOrder(std::vector<Object>& objects) {
  const Tree& tree = Host().tree;
  const auto precedes = [&tree](Object left, Object right) { return tree.Precedes(left, right); };
  if (!std::is_sorted(objects.begin(), objects.end(), precedes)) {
    std::sort(objects.begin(), objects.end(), precedes);
  }
}

/// What appeared, less what lies within something else that appeared, so that each box is found
/// once. For a few objects.
std::vector<Object> Outermost(const std::vector<Object>& appeared) {
  const Tree& tree = Host().tree;
  const auto isListed = [&appeared](Object object) {
    return std::find(appeared.begin(), appeared.end(), object) != appeared.end();
  };
  std::vector<Object> outermost;
  for (const Object object : appeared) {
    const Node* const node = tree.Find(object);
    if (!node || std::find(outermost.begin(), outermost.end(), object) != outermost.end()) continue;
    bool within = false;
    for (Object above = node->parent; !within && tree.Find(above);
         above = tree.Find(above)->parent) {
      within = isListed(above);
    }
    if (!within) outermost.push_back(object);
  }
  return outermost;
}

void ApplyLinks(Object box) {
  const CheckboxState& state = *Host().tree.Widget<CheckboxState>(box);
  for (const std::string& path : state.shownWhenOn) box.FindChild(path).SetActive(state.checked);
  for (const std::string& path : state.shownWhenOff) box.FindChild(path).SetActive(!state.checked);
}

/// A box with nothing attached has no listener to tell.
void Notify(Object box) {
  const Tree& tree = Host().tree;
  Attachments* const attached = tree.Find(box)->attachments.get();
  if (!attached) return;
  if (const auto listener = attached->change) {
    attached->notified = true;
    listener(tree.Widget<CheckboxState>(box)->checked);
  }
}

}  // namespace

void Checkboxes::Set(Object box, bool checked) {
  const Tree& tree = Host().tree;
  auto* state = tree.Widget<CheckboxState>(box);
  if (!state || state->checked == checked) return;

  if (checked && !state->group.empty()) {
    const auto isRival = [state](const CheckboxState& other) {
      return other.checked && other.group == state->group;
    };
    const std::vector<Object> rivals = BoxesUnder(tree.RootOf(box), false, isRival);
    for (const Object rival : rivals) Set(rival, false);
    state = tree.Widget<CheckboxState>(box);
    // The old box's listener may have settled the group itself, on this box or on another.
    if (!state) return;
    if (!rivals.empty() && !BoxesUnder(tree.RootOf(box), false, isRival).empty()) return;
  }
  state->checked = checked;
  ApplyLinks(box);
  Notify(box);
}

void Checkboxes::Toggle(Object box) {
  const Tree& tree = Host().tree;
  const auto* state = tree.Widget<CheckboxState>(box);
  if (!state || state->look || (state->checked && !state->group.empty())) return;
  const bool wanted = !state->checked;
  const auto guard = tree.Find(box)->Attached().changeGuard;
  if (!guard || guard(wanted)) Set(box, wanted);
}

void Checkboxes::ApplyAllLinks(Object root) {
  const auto hasLinks = [](const CheckboxState& box) {
    return !box.shownWhenOn.empty() || !box.shownWhenOff.empty();
  };
  for (const Object box : BoxesUnder(root, false, hasLinks)) ApplyLinks(box);
}

void Checkboxes::MayHaveAppeared(Object object) {
  if (object.GetActive()) m_Appeared.push_back(object);
}

void Checkboxes::NotifyNewlyShown() {
  if (m_Appeared.empty()) return;
  const Tree& tree = Host().tree;
  // What appeared, by window in the order of their first appearance. Where much appeared at
  // once, as a window's rows do as it opens, one walk of the window costs less than putting what
  // each part holds in order.
  struct Window {
    Object root;
    std::vector<Object> parts;
  };
  std::vector<Window> windows;
  for (const Object object : std::exchange(m_Appeared, {})) {
    if (!tree.Find(object)) continue;  // Gone since, as a chat's oldest line goes.
    const Object root = tree.RootOf(object);
    auto window = std::find_if(windows.begin(), windows.end(),
                               [root](const Window& listed) { return listed.root == root; });
    if (window == windows.end()) window = windows.insert(window, {root, {}});
    if (window->parts.size() <= kFewParts) window->parts.push_back(object);
  }
  const auto unnotified = [&tree](Object box) {
    const Attachments* const attached = tree.Find(box)->attachments.get();
    return !attached || !attached->notified;
  };
  for (const Window& window : windows) {
    std::vector<Object> parts =
        window.parts.size() > kFewParts ? std::vector{window.root} : Outermost(window.parts);
    std::erase_if(parts, [&tree](Object part) { return !tree.IsVisible(part); });
    std::vector<Object> boxes;
    for (const Object part : parts) {
      for (const Object box : BoxesUnder(part, true, [](const CheckboxState&) { return true; })) {
        if (unnotified(box)) boxes.push_back(box);
      }
    }
    if (parts.size() > 1) SortInTreeOrder(boxes);
    for (const Object box : boxes) {
      if (tree.IsVisible(box) && unnotified(box)) Notify(box);
    }
  }
}

}  // namespace drossmere::headless
