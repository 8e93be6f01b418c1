/*
 * Delivers presses, clicks, drags and typing to an object's listeners and widget state. The
 * queries tell whether an object takes input; the delivering functions do not call them, so the
 * caller asks first. A listener may destroy its object, so state is looked up afresh after one has
 * run.
 */
#include "headless/engine/Touch.h"

#include "headless/Client.h"
#include "headless/engine/Markup.h"

namespace drossmere::headless {

namespace {

/// A copy, which keeps the closure alive should the listener destroy its own object.
template <class Listener>
Listener ListenerOf(Object object, Listener Attachments::*slot) {
  const Node* const node = Host().tree.Find(object);
  return node && node->attachments ? (*node->attachments).*slot : Listener();
}

}  // namespace

bool Touch::IsControl(Object object) {
  const Tree& tree = Host().tree;
  const auto* box = tree.Widget<CheckboxState>(object);
  return (box && !box->look) || tree.Widget<ButtonState>(object) ||
         tree.Widget<InputState>(object) || ListenerOf(object, &Attachments::click) ||
         ListenerOf(object, &Attachments::press);
}

bool Touch::IsDraggable(Object object) { return ListenerOf(object, &Attachments::drag) != nullptr; }

bool Touch::IsEnabled(Object object) {
  const auto* button = Host().tree.Widget<ButtonState>(object);
  const Node* const node = Host().tree.Find(object);
  const bool touchable = node && node->look.touchable;
  // Only a button has a switch of its own; for other objects visibility and the collider decide.
  return Host().tree.IsVisible(object) && touchable && (!button || button->enabled);
}

void Touch::Press(Object object, bool pressed) {
  if (const auto listener = ListenerOf(object, &Attachments::press)) listener(pressed);
}

void Touch::Click(Object object) {
  // Toggled first, so that the click listener finds the box as the tap left it.
  Checkboxes::Toggle(object);
  if (const auto listener = ListenerOf(object, &Attachments::click)) listener();
}

void Touch::Drag(Object object, double x, double y) {
  if (const auto listener = ListenerOf(object, &Attachments::drag)) listener(x, y);
}

void Touch::Type(Object field, std::string_view text) {
  const auto mayType = ListenerOf(field, &Attachments::typingGuard);
  if (mayType && !mayType()) return;
  // Looked up after the guard has run, since the guard may have destroyed the field.
  auto* input = Host().tree.Widget<InputState>(field);
  if (!input) return;
  const std::string kept = WithoutControls(text, input->lines);
  // The limit counts what is left after filtering: with `maxChars` 3, "a", a tab and "bcd" give
  // "abc".
  const std::string typed(input->maxChars > 0 ? FirstCharacters(kept, input->maxChars) : kept);
  input->text = typed;
  Host().windows.focus = field;
  if (const auto listener = ListenerOf(field, &Attachments::typed)) listener(typed);
}

}  // namespace drossmere::headless
