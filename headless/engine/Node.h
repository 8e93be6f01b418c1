#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/Widgets.h"

namespace drossmere {

class Component;

namespace headless {

struct LabelState {
  std::string text;
  std::string authored;  ///< The template that `SetLabel` fills.
  LabelEffect effect = LabelEffect::None;
  Pivot pivot = Pivot::Center;
  /// The widest that a line may be, and the most lines; the rest of the text is not drawn.
  std::optional<double> width{};
  std::optional<int> lines{};
};

struct SpriteState {
  std::string sprite;
  std::string atlas;
  std::optional<double> fill;
  bool gray = false;
  bool decor = false;  ///< A frame or background, which an outline leaves out.
};

struct ButtonState {
  std::string caption;
  bool enabled = true;
};

struct InputState {
  std::string text;
  std::string hint;
  int maxChars = 0;  ///< 0 for no limit.
  bool password = false;
  bool lines = false;  ///< It takes several lines, so typed line breaks stay.
};

struct GridState {
  Vector3 cell{100, 0};
  bool sorted = false;
  bool hideInactive = true;
};

struct CheckboxState {
  std::string caption;
  std::string group;  ///< Boxes of one screen that share a group are radio buttons.
  std::vector<std::string> shownWhenOn;
  std::vector<std::string> shownWhenOff;
  bool checked = false;
  bool look = false;  ///< Taps do not toggle it.
};

struct SliderState {
  double value = 0;
};

struct ScrollState {
  double amount = 0;
  bool scrolls = true;
  double height = 0;  ///< Of what it shows at once.
};

struct CameraState {
  int depth = 0;
};

struct AnchorState {
  Object camera;
};

struct ModelState {
  std::string resource;
  int variant = 0;
};

/// In the order of `WidgetKind`.
using WidgetState =
    std::variant<std::monostate, LabelState, SpriteState, ButtonState, InputState, GridState,
                 CheckboxState, SliderState, ScrollState, CameraState, AnchorState, ModelState>;

/// All that a layout says about an object, and all that a copy takes over.
struct Look {
  WidgetKind Kind() const { return static_cast<WidgetKind>(widget.index()); }

  std::string name;
  bool active = true;
  LayerDefine layer = LayerDefine::Default;
  int depth = 0;
  Color color;
  Vector3 position;
  Vector3 scale{1, 1, 1};
  Vector3 rotation;
  std::optional<BoxCollider> collider;
  bool touchable = true;  ///< Its collider is switched on.
  WidgetState widget;
};

/// What has been attached to an object, and ends with it.
struct Attachments {
  Action click;
  std::function<void(bool)> press;
  std::function<void(double, double)> drag;
  std::function<void(bool)> change;
  std::function<bool(bool)> changeGuard;
  std::function<bool()> typingGuard;
  std::function<void(const std::string&)> typed;
  std::vector<std::shared_ptr<Component>> components;
  bool notified = false;  ///< A checkbox has told its listener at least once.
};

/// The slot of no object, among a node's links.
inline constexpr std::uint32_t kNoSlot = UINT32_MAX;

struct Node {
  /// Most objects have nothing attached, so room is made on first use.
  Attachments& Attached() {
    if (!attachments) attachments = std::make_unique<Attachments>();
    return *attachments;
  }

  Look look;
  Object parent;
  std::unique_ptr<Attachments> attachments;
  /// The children form a list, in order, that the tree keeps; `Tree::Children` walks it.
  std::uint32_t firstChild = kNoSlot;
  std::uint32_t lastChild = kNoSlot;
  std::uint32_t previous = kNoSlot;
  std::uint32_t next = kNoSlot;
  std::uint32_t childCount = 0;
};

/// An object and its descendants, as a layout file describes them.
struct Layout {
  Look look;
  std::vector<Layout> children;
};

}  // namespace headless

}  // namespace drossmere
