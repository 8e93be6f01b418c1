#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/Values.h"

namespace drossmere {

/// Work that the host runs later. Components make it with `Callback` or `WhileOpen`.
using Action = std::function<void()>;

/// The widget that an object carries. A lookup of `Object` accepts any.
enum class WidgetKind {
  Object,
  Label,
  Sprite,
  Button,
  Input,
  Grid,
  Checkbox,
  Slider,
  ScrollPanel,
  Camera,
  Anchor,
  Model,
};

enum class LayerDefine { Default = 0, UI = 5, PvpMap = 31 };

/// The area in which an object takes touches, in its own space.
struct BoxCollider {
  Vector3 center;
  Vector3 size;
};

/// A handle to an object of the host's scene. Once the object is gone the handle is as good as an
/// empty one: calls through it do nothing and read as empty, so a screen need not guard them.
class Object {
 public:
  /// The host's name for an object. It never gives the same pair out twice; generation 0 is
  /// nothing.
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Id&) const = default;
  };

  static constexpr WidgetKind kKind = WidgetKind::Object;

  Object() = default;
  explicit Object(Id id) : m_Id(id) {}

  Id GetId() const { return m_Id; }
  bool operator==(const Object&) const = default;
  /// Whether the object still exists.
  explicit operator bool() const;

  /// The descendant at a slash path. One that is missing or of another kind is a layout's fault,
  /// which the host reports.
  template <class Widget = Object>
  Widget FindChild(std::string_view path) const {
    return Widget(Lookup(path, Widget::kKind, Presence::Required));
  }
  /// As `FindChild`, for a widget that a layout may leave out.
  template <class Widget = Object>
  Widget FindOptional(std::string_view path) const {
    return Widget(Lookup(path, Widget::kKind, Presence::Optional));
  }
  /// This object as the widget that it must carry.
  template <class Widget>
  Widget GetComponent() const {
    return FindChild<Widget>("");
  }

  Object GetParent() const;
  /// Moves `child` here, behind the other children.
  void AddChild(Object child) const;
  /// A copy of this object and all below it, as the last child of `parent`. It is shown or hidden
  /// like this one and has no components, listeners, tweens or bindings.
  Object Instantiate(Object parent) const;
  /// Destroys the object on the next frame, with everything below it and attached to it.
  void Destroy() const;
  void DestroyImmediate() const;
  /// Destroys all children at once.
  void ClearChildren() const;

  std::string GetName() const;
  void SetName(std::string_view name) const;
  /// The object's own switch; it is visible while it and all above it are active.
  bool GetActive() const;
  void SetActive(bool active) const;
  /// Moves the object and all below it to a drawing layer.
  void SetLayer(LayerDefine layer) const;
  /// The drawing order among widgets; higher is in front.
  void SetDepth(int depth) const;
  /// Tints a widget or a model.
  void SetColor(Color color) const;
  void SetAlpha(double alpha) const;

  Vector3 GetLocalPosition() const;
  void SetLocalPosition(Vector3 position) const;
  void SetLocalPositionX(double x) const;
  void SetLocalPositionY(double y) const;
  void SetLocalPositionZ(double z) const;
  /// In scene coordinates.
  Vector3 GetPosition() const;
  void SetPosition(Vector3 position) const;
  Vector3 GetLocalScale() const;
  void SetLocalScale(Vector3 scale) const;
  void SetLocalScaleY(double y) const;
  /// Each from 0 to below 360.
  Vector3 GetLocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees) const;

  std::optional<BoxCollider> GetCollider() const;
  void SetCollider(BoxCollider box) const;
  /// Switches the collider on or off: an object whose collider is off takes no touches.
  void SetColliderEnabled(bool enabled) const;

 private:
  enum class Presence { Required, Optional };

  Id Lookup(std::string_view path, WidgetKind kind, Presence presence) const;

  Id m_Id;
};

}  // namespace drossmere
