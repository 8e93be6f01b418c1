#include "headless/services/Resources.h"

#include <utility>

#include "headless/Client.h"
#include "headless/state/Assets.h"
#include "host/LuaManager.h"
#include "host/ResourceManager.h"
#include "host/Util.h"

namespace drossmere {

namespace headless {
namespace {

constexpr std::string_view kLayoutPrefix = "Prog/";

Object Make(std::string_view name, WidgetState widget, Object parent) {
  if (!parent) return {};
  Look look;
  look.name = name;
  look.widget = std::move(widget);
  return Host().tree.Create(std::move(look), parent);
}

}  // namespace

Object BuildLayout(std::string_view layout, Object parent, std::string_view user) {
  const auto& layouts = Host().assets->layouts;
  const auto found = layouts.find(layout);
  if (found == layouts.end()) {
    Host().journal.Fault(Join(user, " needs the unknown layout \"", layout, "\""));
    return {};
  }
  const Object root = Host().tree.Build(found->second, parent);
  Checkboxes::ApplyAllLinks(root);
  Host().checkboxes.MayHaveAppeared(root);
  return root;
}

void FaultOnTopScreen(std::string_view what) {
  const auto& stack = Host().windows.Stack();
  Host().journal.Fault(Join(stack.empty() ? "the layer" : stack.back().config->key.name,
                            " needs the unknown ", what));
}

}  // namespace headless

using namespace headless;

Object ResourceManager::InstantiateGameObjectFromProg(std::string_view layout) {
  return Host().windows.AddOverlay(layout);
}

Object ResourceManager::InstantiateGameObjectFromResource(std::string_view path, Object parent) {
  if (!parent) return {};
  if (path.starts_with(kLayoutPrefix)) return BuildLayout(path, parent, Host().tree.PathOf(parent));
  if (!Host().assets->resources.models.contains(path)) return {};
  return Make(path.substr(path.rfind('/') + 1), ModelState{std::string(path)}, parent);
}

Sprite ResourceManager::InstantiateSprite(std::string_view atlas, Object parent) {
  if (!Host().assets->resources.atlases.contains(atlas)) FaultOnTopScreen(Join("atlas ", atlas));
  SpriteState sprite;
  sprite.atlas = atlas;
  return Make("Sprite", sprite, parent).GetComponent<Sprite>();
}

Label ResourceManager::InstantiateLabel(Object parent) {
  return Make("Label", LabelState{}, parent).GetComponent<Label>();
}

Object Util::NewGameObject(std::string_view name, Object parent) { return Make(name, {}, parent); }

// There is no display whose resolution could change.
void Util::AddResolutionHandle(Object) {}

void Util::InitializeMenu(const std::shared_ptr<Component>& menu) {
  if (!menu->Root()) LuaManager::AddComponent(menu, Host().windows.AddOverlay("Prog/Menu"));
}

std::string Util::GetStringManager(std::string_view key) {
  const auto& texts = Host().assets->texts;
  if (const auto found = texts.find(key); found != texts.end()) return found->second;
  FaultOnTopScreen(Join("text \"", key, "\""));
  return std::string(key);
}

}  // namespace drossmere
