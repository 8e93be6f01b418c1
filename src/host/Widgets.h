#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "host/Object.h"
#include "host/Text.h"

// Handles to objects that carry a widget. A new listener replaces the one before, an empty one
// clears it, and every listener ends with its object.

namespace drossmere {

enum class LabelEffect { None = 0, Shadow = 1, Outline = 2 };

/// The point of a label that its position places.
enum class Pivot { Center, TopLeft };

/// A text. "[ff0000]" in it starts a colour and "[-]" ends it.
class Label : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Label;
  using Object::Object;

  /// Shows a text or a number as it is.
  void SetLabelText(const Text& text) const;
  /// Fills {0}, {1}, ... of the text that the layout gave the label, which stays its template.
  void SetLabel(Texts values) const;
  template <std::convertible_to<Text>... Values>
  void SetLabel(const Values&... values) const {
    SetLabel({Text(values)...});
  }
  /// The text that the layout gave the label.
  std::string GetAuthoredText() const;
  /// The width and height of the text as drawn, in the font size that the label's scale gives.
  Vector3 GetLabelSize() const;
  /// Draws the text in lines at most `width` wide, and no more than `lines` of them.
  void SetLineLimit(double width, int lines) const;
  void SetLabelEffect(LabelEffect effect) const;
  void SetPivot(Pivot pivot) const;
};

/// A picture out of an atlas.
class Sprite : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Sprite;
  using Object::Object;

  void SetSpriteName(std::string_view name) const;
  /// As `SetSpriteName`, and changes over to the atlas that holds the picture.
  void SetSprite(std::string_view name) const;
  /// Shows a picture that is a file of its own.
  void SetTexture(std::string_view path) const;
  void SetAtlas(std::string_view atlas) const;
  bool AtlasHaveSpritename(std::string_view name) const;
  /// Sizes the sprite to its picture's own pixels.
  void SizeToPicture() const;
  /// Draws this share of the picture, from 0 to 1, as a bar would.
  void SetFillAmount(double fill) const;
  /// Greys the picture until its next `SetColor`.
  void SetSpriteGray() const;
};

/// A control that can be switched off. Any object can take clicks; only a button can refuse them.
class Button : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Button;
  using Object::Object;

  /// A disabled button takes no input and is tinted with `disabledTint`.
  void SetButtonEnable(bool enabled, Color disabledTint = kWhite) const;
};

/// A field that the player types into.
class Input : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Input;
  using Object::Object;

  std::string GetText() const;
  void SetText(std::string_view text) const;
  /// What the field's label shows: the text typed, or the hint while nothing is.
  std::string GetShownText() const;
  /// Limits what can be typed, in characters rather than bytes.
  void SetMaxChars(int limit) const;
  /// Masks what the field shows.
  void SetPassword(bool password) const;
  /// Puts the caret here.
  void Focus() const;
  /// Asked before the player may type; false refuses.
  void OnCheck(std::function<bool()> mayType) const;
  /// Told the text after the player typed.
  void OnInput(std::function<void(const std::string&)> listener) const;
};

/// Lays its children out in a line.
class Grid : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Grid;
  using Object::Object;

  /// Orders the children by the bytes of their names; equal names keep the order of adding.
  void SetSorted(bool sorted) const;
  /// Whether hidden children give up their place, as they do at first.
  void SetHideInactive(bool hideInactive) const;
  void Reposition() const;
};

/// A switch, a tab or one of a radio group.
class Checkbox : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Checkbox;
  using Object::Object;

  bool IsChecked() const;
  /// A change is notified at once; in a radio group the old box is told before the new one.
  void SetChecked(bool checked) const;
  /// Told every change. A box that has not notified yet does so once when it first shows.
  void OnChange(std::function<void(bool)> listener) const;
  /// Asked with the wanted state before a tap changes the box; false refuses.
  void SetLuaConditions(std::function<bool(bool)> guard) const;
};

/// A progress bar.
class Slider : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Slider;
  using Object::Object;

  /// Held to 0..1.
  void SetValue(double value) const;
};

/// A panel whose content the player drags.
class ScrollPanel : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::ScrollPanel;
  using Object::Object;

  /// Scrolls back to the start.
  void ResetPosition() const;
  /// Scrolls to a share of the way, from 0 at the start to 1 at the end.
  void SetDragAmount(double amount) const;
  /// Makes a drag on `content` scroll this panel.
  void DragWith(Object content) const;
  /// Lets drags scroll the panel, or stops them from doing so.
  void SetDragEnabled(bool enabled) const;
  bool IsDragEnabled() const;
  /// The height of what the panel shows at once.
  double GetClipHeight() const;
};

class Camera : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Camera;
  using Object::Object;

  /// The window manager's camera has depth 100. What a deeper one shows lies above every screen
  /// and takes all input.
  void SetCameraDepth(int depth) const;
};

/// Keeps its object in place in a camera's picture.
class UIAnchor : public Object {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Anchor;
  using Object::Object;

  void SetCamera(Camera camera) const;
};

}  // namespace drossmere
