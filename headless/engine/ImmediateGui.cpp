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
}

Object ImmediateGui::Holder() const { return m_Root.FindOptional("GUI"); }

void ImmediateGui::EndPass() {
  const Node* const holder = Host().tree.Find(Holder());
  while (holder && holder->children.size() > m_Drawn) holder->children.back().DestroyImmediate();
}

Object ImmediateGui::Draw(std::string_view name, WidgetState widget) {
  Tree& tree = Host().tree;
  if (!m_Root) return {};
  const Object holder = Holder() ? Holder() : Util::NewGameObject("GUI", m_Root);
  if (const auto& drawn = tree.Find(holder)->children; m_Drawn < drawn.size()) {
    const Look& look = tree.Find(drawn[m_Drawn])->look;
    if (look.name == name && look.widget.index() == widget.index()) return drawn[m_Drawn++];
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
  return control;
}

bool ImmediateGui::TakeUse(Object control) { return std::erase(m_Used, control) > 0; }

}  // namespace headless

using namespace headless;

std::string GUI::TextField(std::string_view name, const std::string& text) {
  InputState state;
  state.hint = name;
  const auto field = Host().gui.Draw(name, state).GetComponent<Input>();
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
