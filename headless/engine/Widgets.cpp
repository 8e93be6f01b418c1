/*
 * Carries out what scripts ask of widgets by changing plain records in the scene tree, with
 * nothing drawn. A handle keeps no state: each call looks its widget up again, and where the
 * object is gone or carries another kind, the record is left alone and a getter answers with an
 * empty, zero or false value. Listeners are kept with the node, one for each event. Sizes of text
 * are reckoned from the number of characters and the scale, without a font.
 */
#include "host/Widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "headless/Client.h"
#include "headless/engine/Markup.h"
#include "host/LuaUIEventListener.h"

namespace drossmere {

namespace {

using namespace headless;

// Nothing is drawn, so every character of a font size is as wide, half its size, and every picture
// has one size. A label's scale is its font size; one left at 1 is in the host's own size.
constexpr double kDefaultFontSize = 24;
constexpr double kCharacterShare = 0.5;
constexpr Vector3 kPictureSize{128, 128, 1};
// A drag of this length takes a panel from one end to the other.
constexpr double kScrollLength = 1000;

template <class State>
State* StateOf(Object object) {
  return Host().tree.Widget<State>(object);
}

// The member pointer picks the listener to set. A new one takes the place of the old, and for an
// object that is gone it is dropped.
template <class Listener>
void Listen(Object object, Listener Attachments::*slot, Listener listener) {
  if (Node* node = Host().tree.Find(object)) node->Attached().*slot = std::move(listener);
}

// Brings a value into 0 to 1: 1.3 gives 1 and -0.2 gives 0. NaN fails the comparison and gives 0
// as well, where `std::clamp` would let it through.
double Share(double value) { return value > 0 ? std::min(value, 1.0) : 0; }

}  // namespace

void LuaUIEventListener::onClick(Object object, Action listener) {
  Listen(object, &Attachments::click, std::move(listener));
}

void LuaUIEventListener::onPress(Object object, std::function<void(bool)> listener) {
  Listen(object, &Attachments::press, std::move(listener));
}

void LuaUIEventListener::OnDrag(Object object, std::function<void(double, double)> listener) {
  Listen(object, &Attachments::drag, std::move(listener));
}

void Label::SetLabelText(const Text& text) const {
  // Leaves `authored` as it is, so that a later `SetLabel` can still fill it in.
  if (auto* label = StateOf<LabelState>(*this)) label->text = text.str();
}

std::string Label::GetAuthoredText() const {
  const auto* label = StateOf<LabelState>(*this);
  return label ? label->authored : "";
}

void Label::SetLabel(Texts values) const {
  // Formats the authored text and not the shown one, in which an earlier call has already replaced
  // the places for the values.
  if (auto* label = StateOf<LabelState>(*this)) label->text = Util::Format(label->authored, values);
}

// With a scale of 20 by 20 and a width of 95, a character is 10 wide and 9 fit in a line. A text
// of 20 characters then takes 3 lines and measures 90 by 60; with a limit of 2 lines, 90 by 40.
Vector3 Label::GetLabelSize() const {
  const auto* label = StateOf<LabelState>(*this);
  if (!label) return {};
  // The label found above proves that the node exists, so `Find` is not null here.
  const Vector3 scale = Host().tree.Find(*this)->look.scale;
  const double characterWidth = kCharacterShare * (scale.x == 1 ? kDefaultFontSize : scale.x);
  const double lineHeight = scale.y == 1 ? kDefaultFontSize : scale.y;
  // A line that is too wide goes on in the next; only whole characters fit.
  const double most = label->width ? std::max(1.0, std::floor(*label->width / characterWidth)) : 0;
  int widest = 0;
  std::int64_t lines = 0;
  // Markup is taken out first, since it would count as characters.
  const std::string plain = WithoutMarkup(label->text);
  for (const std::string_view line : Split(plain, '\n')) {
    const int characters = CountCharacters(line);
    // A `most` of 0 means that no width is set, and the line fits whole.
    const auto fits = most > 0 ? static_cast<int>(most) : std::max(characters, 1);
    widest = std::max(widest, std::min(characters, fits));
    // Rounds up: (20 + 9 - 1) / 9 = 3. An empty line still takes up one.
    lines += characters == 0 ? 1 : (characters + fits - 1) / fits;
  }
  if (label->lines) lines = std::min<std::int64_t>(lines, *label->lines);
  return {widest * characterWidth, static_cast<double>(lines) * lineHeight};
}

void Label::SetLineLimit(double width, int lines) const {
  if (auto* label = StateOf<LabelState>(*this)) {
    // Once set, a width of 0 is a limit too: `GetLabelSize` then puts one character in each line.
    label->width = width;
    label->lines = lines;
  }
}

void Label::SetLabelEffect(LabelEffect effect) const {
  if (auto* label = StateOf<LabelState>(*this)) label->effect = effect;
}

void Label::SetPivot(Pivot pivot) const {
  if (auto* label = StateOf<LabelState>(*this)) label->pivot = pivot;
}

void Sprite::SetSpriteName(std::string_view name) const {
  if (auto* sprite = StateOf<SpriteState>(*this)) sprite->sprite = name;
}

void Sprite::SizeToPicture() const { SetLocalScale(kPictureSize); }

void Sprite::SetFillAmount(double fill) const {
  if (auto* sprite = StateOf<SpriteState>(*this)) sprite->fill = Share(fill);
}

// A texture's path goes where a sprite's name does, so the later of the two calls wins.
void Sprite::SetTexture(std::string_view path) const { SetSpriteName(path); }

void Sprite::SetSpriteGray() const {
  if (auto* sprite = StateOf<SpriteState>(*this)) sprite->gray = true;
}

void Button::SetButtonEnable(bool enabled, Color disabledTint) const {
  if (auto* button = StateOf<ButtonState>(*this)) button->enabled = enabled;
  // Enabling paints the button white, whatever its colour was before.
  SetColor(enabled ? kWhite : disabledTint);
}

std::string Input::GetText() const {
  const auto* input = StateOf<InputState>(*this);
  return input ? input->text : "";
}

void Input::SetText(std::string_view text) const {
  if (auto* input = StateOf<InputState>(*this)) input->text = text;
}

std::string Input::GetShownText() const {
  const auto* input = StateOf<InputState>(*this);
  if (!input) return "";
  return input->text.empty() ? input->hint : input->text;
}

void Input::SetMaxChars(int limit) const {
  if (auto* input = StateOf<InputState>(*this)) input->maxChars = limit;
}

void Input::SetPassword(bool password) const {
  if (auto* input = StateOf<InputState>(*this)) input->password = password;
}

void Input::Focus() const {
  // An empty handle leaves the focus where it is.
  if (*this) Host().windows.focus = *this;
}

void Input::OnCheck(std::function<bool()> mayType) const {
  Listen(*this, &Attachments::typingGuard, std::move(mayType));
}

void Input::OnInput(std::function<void(const std::string&)> listener) const {
  Listen(*this, &Attachments::typed, std::move(listener));
}

void Grid::SetSorted(bool sorted) const {
  if (auto* grid = StateOf<GridState>(*this)) grid->sorted = sorted;
}

void Grid::SetHideInactive(bool hideInactive) const {
  // Told before the flag changes, because the flag decides which children take up a place.
  Host().rowFills.BeforeChildrenChange(*this);
  if (auto* grid = StateOf<GridState>(*this)) grid->hideInactive = hideInactive;
}

void Grid::Reposition() const {
  const auto* grid = StateOf<GridState>(*this);
  if (!grid) return;
  Host().rowFills.Forget(*this);
  Tree& tree = Host().tree;
  // Sorting must come first, since places are given out in child order.
  if (grid->sorted) tree.SortChildrenByName(*this);
  int place = 0;
  for (const Object child : tree.Children(*this)) {
    Look& look = tree.Find(child)->look;
    // A hidden child uses up no place and keeps its old position. With a cell height of 40 and the
    // second of three children hidden, the third lands at -40, not -80.
    if (grid->hideInactive && !look.active) continue;
    look.position = {place * grid->cell.x, -place * grid->cell.y, look.position.z};
    ++place;
  }
}

bool Checkbox::IsChecked() const {
  const auto* box = StateOf<CheckboxState>(*this);
  return box && box->checked;
}

void Checkbox::SetChecked(bool checked) const { Checkboxes::Set(*this, checked); }

void Checkbox::OnChange(std::function<void(bool)> listener) const {
  Listen(*this, &Attachments::change, std::move(listener));
}

void Checkbox::SetLuaConditions(std::function<bool(bool)> guard) const {
  Listen(*this, &Attachments::changeGuard, std::move(guard));
}

void Slider::SetValue(double value) const {
  if (auto* slider = StateOf<SliderState>(*this)) slider->value = Share(value);
}

void ScrollPanel::ResetPosition() const { SetDragAmount(0); }

void ScrollPanel::SetDragAmount(double amount) const {
  if (auto* panel = StateOf<ScrollState>(*this)) panel->amount = Share(amount);
}

void ScrollPanel::DragWith(Object content) const {
  // Holds the panel's handle and not its state: the panel may be gone, or its dragging turned off,
  // by the time of a drag.
  LuaUIEventListener::OnDrag(content, [panel = *this](double x, double y) {
    const auto* state = StateOf<ScrollState>(panel);
    // Dragging by 100 in y, or by -100 in x, adds 0.1; `SetDragAmount` keeps the sum within 0 to
    // 1.
    if (state && state->scrolls) panel.SetDragAmount(state->amount + (y - x) / kScrollLength);
  });
}

void ScrollPanel::SetDragEnabled(bool enabled) const {
  // Only the listener from `DragWith` heeds this; `SetDragAmount` moves the panel either way.
  if (auto* panel = StateOf<ScrollState>(*this)) panel->scrolls = enabled;
}

bool ScrollPanel::IsDragEnabled() const {
  const auto* panel = StateOf<ScrollState>(*this);
  return panel && panel->scrolls;
}

double ScrollPanel::GetClipHeight() const {
  const auto* panel = StateOf<ScrollState>(*this);
  return panel ? panel->height : 0;
}

void Camera::SetCameraDepth(int depth) const {
  if (auto* camera = StateOf<CameraState>(*this)) camera->depth = depth;
}

void UIAnchor::SetCamera(Camera camera) const {
  if (auto* anchor = StateOf<AnchorState>(*this)) anchor->camera = camera;
}

}  // namespace drossmere
