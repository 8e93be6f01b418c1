#include "headless/engine/Checkboxes.h"

#include <algorithm>
#include <utility>

#include "headless/Client.h"

namespace drossmere::headless {

namespace {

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

void ApplyLinks(Object box) {
  const CheckboxState& state = *Host().tree.Widget<CheckboxState>(box);
  for (const std::string& path : state.shownWhenOn) box.FindChild(path).SetActive(state.checked);
  for (const std::string& path : state.shownWhenOff) box.FindChild(path).SetActive(!state.checked);
}

void Notify(Object box) {
  const Tree& tree = Host().tree;
  Attachments& attached = tree.Find(box)->Attached();
  if (const auto listener = attached.change) {
    attached.notified = true;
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
    for (const Object rival : BoxesUnder(tree.RootOf(box), false, isRival)) Set(rival, false);
    state = tree.Widget<CheckboxState>(box);
    // The old box's listener may have settled the group itself, on this box or on another.
    if (!state || !BoxesUnder(tree.RootOf(box), false, isRival).empty()) return;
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
  if (!object.GetActive()) return;
  const Object root = Host().tree.RootOf(object);
  if (std::find(m_Roots.begin(), m_Roots.end(), root) == m_Roots.end()) m_Roots.push_back(root);
}

void Checkboxes::NotifyNewlyShown() {
  const Tree& tree = Host().tree;
  for (const Object root : std::exchange(m_Roots, {})) {
    for (const Object box : BoxesUnder(root, true, [](const CheckboxState&) { return true; })) {
      if (tree.IsVisible(box) && !tree.Find(box)->Attached().notified) Notify(box);
    }
  }
}

}  // namespace drossmere::headless
