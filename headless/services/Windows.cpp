/*
 * Keeps the open screens as a stack and decides which of them take input. Open builds a screen or
 * raises it, RunShows runs its Show hook in a later frame, and Close runs Hide before destroying
 * it. Overlays stand outside the stack, and one with a high enough camera takes all the input. The
 * GameUI calls at the end pass the game's requests on to the one window manager that the client
 * holds.
 */
#include "headless/services/Windows.h"

#include <algorithm>

#include "headless/Client.h"
#include "headless/services/Resources.h"
#include "host/GuideManager.h"
#include "host/Util.h"

namespace drossmere {

namespace headless {
namespace {

constexpr int kWindowCameraDepth = 100;

}  // namespace

void Windows::Open(ScreenKey key) {
  const WindowConfig* const config = ConfigOf(key.name);
  if (!config) return Host().journal.Fault(Join("UIConfig has no entry for ", key.name));

  // A screen that is already open is raised, not built again. It keeps its objects and components,
  // but the new entry makes its Show hook run once more.
  const Object open = RootOf(key);
  const Object root = open ? open : BuildLayout(config->Resource, {}, key.name);
  if (!root) return;
  std::erase_if(m_Stack, [root](const Window& window) { return window.root == root; });
  m_Stack.push_back({config, root, Host().clock.Frame()});
  // A shield raised over the former top window must not make the next touch close this one.
  shielded = false;
  if (open) return;
  root.SetName(key.name);
  BindComponents(key, root);
}

void Windows::BindComponents(ScreenKey key, Object root) const {
  const auto list = std::find_if(m_Registry.begin(), m_Registry.end(),
                                 [key](const RegistryList& other) { return other.key == key; });
  Journal& journal = Host().journal;
  // Neither a missing list nor an unknown component stops the opening: the error is journalled,
  // and the window stays with whatever could be bound.
  if (list == m_Registry.end()) {
    return journal.Add(Journal::Kind::Error, Join("registry: ", key.name, " has no list"));
  }
  for (const RegistryList::Entry& entry : list->components) {
    if (entry.component) {
      Host().components.Bind(entry.component(), root);
    } else {
      journal.Add(Journal::Kind::Error,
                  Join("registry: ", key.name, " lists the unknown component ", entry.missingName));
    }
  }
}

void Windows::Close(Object root) {
  // Off the stack before Hide runs, so a hook that closes the same root again ends here instead of
  // running Hide twice. A root that is no open window, such as the empty one of a closed screen,
  // is left alone.
  if (!std::erase_if(m_Stack, [root](const Window& window) { return window.root == root; })) return;
  shielded = false;
  Components::RunHook(root, Hooks::Hide);
  root.DestroyImmediate();
}

// Goes from the top down. A window that a Hide hook opens meanwhile is closed as well, since the
// loop runs until the stack is empty.
void Windows::CloseAll() {
  while (!m_Stack.empty()) Close(m_Stack.back().root);
  loading.clear();
}

void Windows::RunShows() {
  const auto isDue = [frame = Host().clock.Frame()](const Window& window) {
    // Strictly earlier: a screen opened in frame 10 is due from frame 11. One that a Show hook
    // opens therefore waits for a later frame, and the loop below comes to an end.
    return window.openedOn && *window.openedOn < frame;
  };
  // Searched anew each time, because a hook may open and close windows.
  for (;;) {
    const auto due = std::find_if(m_Stack.begin(), m_Stack.end(), isDue);
    if (due == m_Stack.end()) return;
    // Reset before the hook, which may change the stack and invalidate `due`. If the hook opens
    // this screen again, the new frame is kept.
    due->openedOn.reset();
    Components::RunHook(due->root, Hooks::Show);
  }
}

bool Windows::IsBusy() const {
  return std::any_of(m_Stack.begin(), m_Stack.end(),
                     [](const Window& window) { return window.openedOn.has_value(); });
}

Object Windows::RootOf(ScreenKey key) const {
  for (const Window& window : m_Stack) {
    if (window.config->key == key) return window.root;
  }
  return {};
}

const WindowConfig* Windows::ConfigOf(std::string_view name) const {
  for (const WindowConfig& config : m_Configs) {
    if (config.key.name == name) return &config;
  }
  return nullptr;
}

Object Windows::AddOverlay(std::string_view layout) {
  const Object root = BuildLayout(layout, {}, "the run");
  if (root) m_Overlays.push_back(root);
  return root;
}

void Windows::DestroyOverlays() {
  for (const Object overlay : m_Overlays) overlay.DestroyImmediate();
  m_Overlays.clear();
}

Object Windows::BlockingOverlay() const {
  Object blocking;
  for (const Object overlay : m_Overlays) {
    Host().tree.Walk(overlay, [&](Object, const Node& node) {
      const auto* camera = std::get_if<CameraState>(&node.look.widget);
      // A depth of 100 does not block, 101 does. If several overlays qualify, the one added last
      // is taken.
      if (camera && camera->depth > kWindowCameraDepth) blocking = overlay;
      return node.look.active;
    });
  }
  return blocking;
}

std::vector<Object> Windows::VisibleRoots() const {
  std::vector<Object> roots;
  for (const Window& window : m_Stack) roots.push_back(window.root);
  for (const Object overlay : m_Overlays) {
    if (overlay.GetActive()) roots.push_back(overlay);
  }
  // Up to here the order is from the bottom up. With windows A, B and overlays C, D, of which C
  // blocks, this gives A, B, D, C, and the reversal C, D, B, A.
  std::stable_partition(roots.begin(), roots.end(),
                        [blocking = BlockingOverlay()](Object root) { return root != blocking; });
  std::reverse(roots.begin(), roots.end());
  return roots;
}

std::vector<Object> Windows::UsableRoots() const {
  // Comes first, so a blocking overlay takes input even during loading or while a question is
  // open.
  if (const Object blocking = BlockingOverlay()) return {blocking};
  if (!loading.empty() || Host().prompts.Question()) return {};

  std::vector<Object> roots = VisibleRoots();
  const auto covers = [masking = MaskingRoot()](const Window& window) {
    return window.config->BlackBack || window.root == masking;
  };
  // Searched from the top, because the highest covering window hides all that lie below it.
  const auto backdrop = std::find_if(m_Stack.rbegin(), m_Stack.rend(), covers);
  if (backdrop != m_Stack.rend()) {
    // The covering window stays usable, as does everything above it: if B covers, C, B, A becomes
    // C, B. The search cannot fail, since VisibleRoots lists every window of the stack.
    roots.erase(std::find(roots.begin(), roots.end(), backdrop->root) + 1, roots.end());
  }
  return roots;
}

bool Windows::IsUsable(Object root) const {
  const std::vector<Object> usable = UsableRoots();
  return std::find(usable.begin(), usable.end(), root) != usable.end();
}

Object Windows::MaskingRoot() const {
  return Host().tree.IsVisible(mask.cover) ? Host().tree.RootOf(mask.cover) : Object();
}

bool Windows::IsMasked(Object control) const {
  const Object masking = MaskingRoot();
  // Only the box itself is let through, not its children. Controls in other windows are not judged
  // here; UsableRoots drops the windows below.
  return masking && mask.box && control != mask.box && Host().tree.RootOf(control) == masking;
}

}  // namespace headless

using headless::Host;

void GameUI::openUI(ScreenKey key) { Host().windows.Open(key); }

void GameUI::closeUI(ScreenKey key) { closeUI(Host().windows.RootOf(key)); }

void GameUI::closeUI(Object root) { Host().windows.Close(root); }

// No window has a closing effect here.
void GameUI::closeUIImmediate(ScreenKey key) { closeUI(key); }

Object GameUI::GetSceneRoot(Object root) {
  const Object scene = root.FindOptional("Scene");
  return scene ? scene : Util::NewGameObject("Scene", root);
}

// All screens share one space here, and the scene is seen from straight above.
Vector3 GameUI::GetOffice(Object widget) { return widget.GetPosition(); }
// The height is dropped: (3, 5, 7) becomes (3, 7).
Vector3 GameUI::WorldToScreenPoint(Vector3 position) { return {position.x, position.z}; }

// Nothing is drawn, so the cover needs no opening under the pointer.
void Util::SetForce(Object box, Object, Object cover) { Host().windows.mask = {box, cover}; }

// A set holds the kinds, so one shown twice is gone after a single hide, and input waits until all
// are hidden.
void GameUI::ShowLoading(LoadingKind kind) { Host().windows.loading.insert(kind); }

void GameUI::HideLoading(LoadingKind kind) { Host().windows.loading.erase(kind); }

// Without an open window no shield is raised, as a touch would have nothing to close.
void GameUI::OpenShield() { Host().windows.shielded = !Host().windows.Stack().empty(); }

}  // namespace drossmere
