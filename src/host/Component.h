#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/GameUI.h"
#include "host/LuaUIEventListener.h"
#include "host/Widgets.h"

namespace drossmere {

/// A run of deferred steps that a screen starts over within one opening, such as a draw dealt
/// again or a window shown again. `Renew` drops every step that `WhileCurrent` bound to an earlier
/// run, as the end of an opening drops those of `WhileOpen`.
class Run {
 public:
  void Renew() { m_Current = std::make_shared<const Mark>(); }

 private:
  friend class Component;
  struct Mark {};
  std::shared_ptr<const Mark> m_Current = std::make_shared<const Mark>();
};

/// The behaviour of a screen or of a row, bound to its root object. A screen's component outlives
/// its openings, so `OnStart` resets whatever must not carry over.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The bound object, which is gone while a screen is closed.
  Object Root() const { return m_Root; }

  /// Closes the window that this component is bound to.
  void OnClickClose() { GameUI::closeUI(m_Root); }

 protected:
  template <class Widget = Object>
  Widget Find(std::string_view path) const {
    return m_Root.FindChild<Widget>(path);
  }

  /// A call of one of this component's methods that always runs, open or closed: for prompt
  /// answers, paid retries and deep links. The method gets what the caller passes, then `bound`.
  template <class T, class Method, class... Bound>
  auto Callback(Method T::*method, Bound... bound) {
    return BoundCall(std::static_pointer_cast<T>(shared_from_this()), method, std::move(bound)...);
  }

  /// As `Callback`, but dropped once the present root is gone: for effects and repeating timers.
  /// It does not keep the component alive, so that a component may hold one in its own fields.
  template <class T, class Method, class... Bound>
  Action WhileOpen(Method T::*method, Bound... bound) {
    return [root = m_Root, self = std::weak_ptr(std::static_pointer_cast<T>(shared_from_this())),
            method, bound...] {
      if (!root) return;
      if (const std::shared_ptr<T> alive = self.lock()) std::invoke(method, *alive, bound...);
    };
  }

  /// As `WhileOpen`, but also dropped once `run` is renewed.
  template <class T, class Method, class... Bound>
  Action WhileCurrent(const Run& run, Method T::*method, Bound... bound) {
    return [step = WhileOpen(method, std::move(bound)...), current = std::weak_ptr(run.m_Current)] {
      if (!current.expired()) step();
    };
  }

  template <class T, class Method, class... Bound>
  void BindClick(Object control, Method T::*method, Bound... bound) {
    LuaUIEventListener::onClick(control, Callback(method, std::move(bound)...));
  }
  template <class T, class Method, class... Bound>
  void BindClick(std::string_view path, Method T::*method, Bound... bound) {
    BindClick(Find(path), method, std::move(bound)...);
  }

  /// Binds a control that does nothing but open a screen.
  void BindOpen(std::string_view path, ScreenKey key) const {
    LuaUIEventListener::onClick(Find(path), [key] { GameUI::openUI(key); });
  }

 private:
  friend struct Hooks;

  template <class T, class Method, class... Bound>
  static auto BoundCall(std::shared_ptr<T> self, Method T::*method, Bound... bound) {
    return [self = std::move(self), method, bound...](const auto&... given)
               -> std::invoke_result_t<Method T::*, T&, decltype(given)..., const Bound&...> {
      return std::invoke(method, *self, given..., bound...);
    };
  }

  /// Runs when the component is bound: once for each opening of a screen.
  virtual void OnStart() {}
  /// Runs on the frame after each `openUI`.
  virtual void OnShow() {}
  /// Runs as the screen closes, however it closes, while its widgets still exist.
  virtual void OnHide() {}
  /// Runs every frame while the root is visible. A component that keeps this default is asked once.
  virtual void Update() { m_Updates = false; }
  /// Draws immediate-mode controls, every frame like `Update`.
  virtual void OnDrawControls() { m_Draws = false; }

  Object m_Root;
  bool m_Updates = true;
  bool m_Draws = true;
};

/// How a host runs a component's hooks.
struct Hooks {
  static void Start(Component& component, Object root) {
    component.m_Root = root;
    component.OnStart();
  }
  static void Show(Component& component) { component.OnShow(); }
  static void Hide(Component& component) { component.OnHide(); }
  static void Update(Component& component) { component.Update(); }
  static void Draw(Component& component) { component.OnDrawControls(); }
  /// False once the component has turned out to have neither per-frame hook.
  static bool WantsFrames(const Component& component) {
    return component.m_Updates || component.m_Draws;
  }
};

}  // namespace drossmere
