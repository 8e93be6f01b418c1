/*
 * Creates objects in the tree from named assets, and looks up texts and clip lengths. Layouts are
 * built whole, while models, sprites, labels and bare objects go through one helper that needs a
 * parent. Unknown layouts, atlases, texts and clips are journalled as faults, after which the code
 * carries on with an empty object, the key itself or a default length.
 */
#include "headless/services/Resources.h"

#include <algorithm>
#include <utility>

#include "headless/Client.h"
#include "headless/engine/Tweens.h"
#include "headless/state/Assets.h"
#include "host/LuaManager.h"
#include "host/ResourceManager.h"
#include "host/Tween.h"
#include "host/Util.h"

namespace drossmere {

namespace headless {
namespace {

constexpr std::string_view kLayoutPrefix = "Prog/";
/// How long a model's own animation plays, when no clip is named.
constexpr double kOwnAnimationSeconds = 0.5;

Object Make(std::string_view name, WidgetState widget, Object parent) {
  if (!parent) return {};
  Look look;
  look.name = name;
  look.widget = std::move(widget);
  return Host().tree.Create(std::move(look), parent);
}

bool AtlasHolds(std::string_view atlas, std::string_view picture) {
  const auto& atlases = Host().assets->resources.atlases;
  const auto found = atlases.find(atlas);
  return found != atlases.end() &&
         std::find(found->second.begin(), found->second.end(), picture) != found->second.end();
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
  // With "Shop" on top, a missing atlas reads "Shop needs the unknown atlas Icons"; with no window
  // open, "the layer" stands in for the name.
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
  // The path is passed on with its prefix, which is therefore part of the layout's key. Any other
  // path has to be a known model, and an unknown one gives an empty object without a fault.
  if (path.starts_with(kLayoutPrefix)) return BuildLayout(path, parent, Host().tree.PathOf(parent));
  if (!Host().assets->resources.models.contains(path)) return {};
  // The object is named after the last part of the path, so "Fx/Boom" gives "Boom". Without a
  // slash, rfind returns npos, and adding 1 wraps it to 0, which keeps the whole path.
  return Make(path.substr(path.rfind('/') + 1), ModelState{std::string(path)}, parent);
}

Sprite ResourceManager::InstantiateSprite(std::string_view atlas, Object parent) {
  const auto sprite = Make("Sprite", SpriteState{}, parent).GetComponent<Sprite>();
  sprite.SetAtlas(atlas);
  return sprite;
}

void Sprite::SetAtlas(std::string_view atlas) const {
  // An unknown atlas is reported but still stored, so AtlasHaveSpritename finds no picture in it.
  if (!Host().assets->resources.atlases.contains(atlas)) FaultOnTopScreen(Join("atlas ", atlas));
  if (auto* sprite = Host().tree.Widget<SpriteState>(*this)) sprite->atlas = atlas;
}

bool Sprite::AtlasHaveSpritename(std::string_view name) const {
  const auto* sprite = Host().tree.Widget<SpriteState>(*this);
  return sprite && AtlasHolds(sprite->atlas, name);
}

void Sprite::SetSprite(std::string_view name) const {
  SetSpriteName(name);
  // Moves to the first atlas that holds the picture, if the current one does not. Once SetAtlas
  // has run, the check succeeds and the remaining atlases are passed over. If none holds it, the
  // atlas stays as it was.
  for (const auto& [atlas, pictures] : Host().assets->resources.atlases) {
    if (!AtlasHaveSpritename(name) && AtlasHolds(atlas, name)) SetAtlas(atlas);
  }
}

Label ResourceManager::InstantiateLabel(Object parent) {
  return Make("Label", LabelState{}, parent).GetComponent<Label>();
}

Object Util::NewGameObject(std::string_view name, Object parent) { return Make(name, {}, parent); }

// There is no display whose resolution could change.
void Util::AddResolutionHandle(Object) {}

void Util::InitializeMenu(const std::shared_ptr<Component>& menu) {
  // The overlay is built only while the menu has no root, so a menu that is already bound gets no
  // second one.
  if (!menu->Root()) LuaManager::AddComponent(menu, Host().windows.AddOverlay("Prog/Menu"));
}

std::string Util::GetStringManager(std::string_view key) {
  const auto& texts = Host().assets->texts;
  if (const auto found = texts.find(key); found != texts.end()) return found->second;
  FaultOnTopScreen(Join("text \"", key, "\""));
  return std::string(key);
}

Tween Util::PlayAnimation(Object object, std::string_view clip) {
  const auto& clips = Host().assets->resources.clips;
  double seconds = kOwnAnimationSeconds;
  // A listed clip plays for its listed length. Anything else takes the default, and a clip that
  // was named but is not listed is also a fault, provided there is an object whose path can be
  // reported.
  if (const auto listed = clips.find(clip); listed != clips.end()) {
    seconds = listed->second;
  } else if (!clip.empty() && object) {
    Host().journal.Fault(Join(Host().tree.PathOf(object), " plays the unknown clip ", clip));
  }
  return Host().tweens.Begin(
      {.object = object, .kind = TweenKind::Animation, .clip = std::string(clip)}, seconds);
}

}  // namespace drossmere
