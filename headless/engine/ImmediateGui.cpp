/*
 * Keeps controls drawn in immediate mode as objects that last between passes, so that a use made
 * after one pass is answered in the next. The `Draw` calls of a pass are matched in order with the
 * children of "GUI", and `EndPass` destroys those left over. A control's listeners only note its
 * use in `m_Used`; the `GUI` functions take that note right after drawing.
 */
#include "headless/engine/ImmediateGui.h"

#include <utility>

#include "headless/Client.h"
#include "host/GUI.h"
#include "host/LuaUIEventListener.h"
#include "host/Util.h"

namespace drossmere {

namespace headless {

void ImmediateGui::BeginPass(Object root) {
  m_Root = root;
  m_Drawn = 0;
  m_Last = {};
}

Object ImmediateGui::Holder() const { return m_Root.FindOptional("GUI"); }

void ImmediateGui::EndPass() {
  Tree& tree = Host().tree;
  const Object holder = Holder();
  while (tree.Children(holder).size() > m_Drawn) tree.Destroy(tree.LastChild(holder));
}

Object ImmediateGui::Draw(std::string_view name, WidgetState widget) {
  Tree& tree = Host().tree;
  if (!m_Root) return {};
  const Object holder = Holder() ? Holder() : Util::NewGameObject("GUI", m_Root);
  // With A, B, C drawn before and A, X, C now, X does not match B, so B and C are destroyed and
  // both X and C are made anew.
  if (const Tree::ChildList drawn = tree.Children(holder); m_Drawn < drawn.size()) {
    const Object next = m_Drawn == 0 ? *drawn.begin() : tree.NextSibling(m_Last);
    const Node* const node = tree.Find(next);
    if (node && node->look.name == name && node->look.widget.index() == widget.index()) {
      ++m_Drawn;
      return m_Last = next;
    }
    EndPass();
  }
  ++m_Drawn;
  Look look;
  look.name = name;
  look.widget = std::move(widget);
  const Object control = tree.Create(std::move(look), holder);
  Attachments& attached = tree.Find(control)->Attached();
  attached.click = [this, control] { m_Used.push_back(control); };
  attached.typed = [click = attached.click](const std::string&) { click(); };
  return m_Last = control;
}

// Erases every entry of the control, so several clicks between passes count as one use.
bool ImmediateGui::TakeUse(Object control) { return std::erase(m_Used, control) > 0; }

}  // namespace headless

using namespace headless;

std::string GUI::TextField(std::string_view name, const std::string& text) {
  InputState state;
  state.hint = name;
  const auto field = Host().gui.Draw(name, state).GetComponent<Input>();
  // A used field holds what the player typed, which the caller's text must not overwrite.
  if (Host().gui.TakeUse(field)) return field.GetText();
  field.SetText(text);
  return text;
}

bool GUI::Button(std::string_view caption) {
  return Host().gui.TakeUse(Host().gui.Draw(caption, ButtonState{std::string(caption)}));
}

bool GUI::Toggle(std::string_view caption, bool checked) {
  CheckboxState state;
  state.caption = caption;
  const auto box = Host().gui.Draw(caption, state).GetComponent<Checkbox>();
  if (Host().gui.TakeUse(box)) return box.IsChecked();
  box.SetChecked(checked);
  return checked;
}

}  // namespace drossmere
