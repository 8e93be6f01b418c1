/*
 * Turns the live object tree into plain text. For an outline, `Gather` builds a tree of `Block`s
 * from the active nodes, taking each widget's own words from `WidgetText`, and `Write` then lays
 * the blocks out through a `Page`, which packs pieces into lines. The short forms, `ShownTexts`
 * and `ControlList`, skip the blocks and read the tree directly. Everything is read from the
 * current `Host()`, and nothing in it is changed.
 */
#include "headless/driver/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "headless/Client.h"
#include "headless/engine/Markup.h"
#include "headless/engine/Touch.h"
#include "headless/state/Assets.h"

namespace drossmere::headless {

namespace {

constexpr int kPageWidth = 96;
constexpr int kBarWidth = 10;
constexpr int kCaptionWidth = 24;
constexpr int kSmallWidth = 30;
constexpr std::string_view kGap = "  ";

// Colour tags take no room on screen, so every width here is counted without them.
int Width(std::string_view text) { return CountCharacters(WithoutMarkup(text)); }

// Expects a fill from 0 to 1, because the number of dots is an unsigned difference. Halves round
// up: 0.25 gives 2.5, so three marks, "|###.......|".
std::string Bar(double fill) {
  const auto full = static_cast<std::size_t>(std::lround(fill * kBarWidth));
  return "|" + std::string(full, '#') + std::string(kBarWidth - full, '.') + "|";
}

// A caption from the resources replaces the name, and an empty caption keeps the picture out of
// the text altogether. The remark goes inside the brackets, as in "<name, grey>".
std::string Picture(std::string_view name, std::string_view remark) {
  const auto& captions = Host().assets->resources.captions;
  if (const auto caption = captions.find(name); caption != captions.end()) name = caption->second;
  return name.empty() ? "" : Join("<", name, remark, ">");
}

// Scales each share from 0..1 to 0..255, so (1, 0.5, 0) becomes "[ff8000]".
std::string Tag(Color color) {
  const auto part = [](double share) { return static_cast<unsigned>(std::lround(share * 255)); };
  std::array<char, 32> tag{};
  std::snprintf(tag.data(), tag.size(), "[%02x%02x%02x]", part(color.r), part(color.g),
                part(color.b));
  return tag.data();
}

/// With every colour closed at the end of each line, so that none runs on into the next widget.
std::string Colored(std::string_view text, Color own) {
  std::string colored;
  for (const TextRun& run : ParseMarkup(text)) {
    const std::string tag = Tag(run.color.value_or(own));
    colored += tag;
    for (const char letter : run.text) {
      // Lines are split apart later, so each must carry its own opening and closing tag.
      if (letter == '\n') {
        colored += "[-]\n";
        colored += tag;
      } else {
        colored += letter;
      }
    }
    colored += "[-]";
  }
  return colored;
}

/// What a widget shows by itself, without its children.
struct WidgetText {
  std::string operator()(const LabelState& label) const {
    // The end value is read from the tween, so the text does not depend on how far the count has
    // got.
    const RunningTween* const counting = Host().tweens.Find(object, TweenKind::Number);
    return counting ? NumberText(counting->to[0]) : label.text;
  }
  std::string operator()(const SpriteState& sprite) const {
    // Decoration is left out unless it is grey. A fill then takes precedence over the picture's
    // name.
    if (sprite.decor && !sprite.gray) return "";
    if (sprite.fill) return Bar(*sprite.fill);
    return Picture(sprite.sprite, sprite.gray ? ", grey" : "");
  }
  std::string operator()(const ButtonState& button) const { return button.caption; }
  std::string operator()(const InputState& input) const {
    // One star for each character, not for each byte.
    const auto length = static_cast<std::size_t>(CountCharacters(input.text));
    return Join(input.hint, ": \"", input.password ? std::string(length, '*') : input.text, "\"");
  }
  std::string operator()(const CheckboxState& box) const {
    // `Checkboxes::Toggle` ignores a box with a `look`, so without a caption it has nothing to
    // tell.
    if (box.look && box.caption.empty()) return "";
    return Join(box.checked ? "(x)" : "( )", box.caption.empty() ? "" : " ", box.caption);
  }
  std::string operator()(const SliderState& slider) const {
    const RunningTween* const moving = Host().tweens.Find(object, TweenKind::Slider);
    // A tween's target may lie outside the range that `Bar` can draw.
    return Bar(moving ? std::clamp(moving->to[0], 0.0, 1.0) : slider.value);
  }
  std::string operator()(const ModelState& model) const {
    // Keeps what follows the last slash. Without a slash, `npos + 1` wraps to 0 and the whole name
    // stays.
    return Picture(model.resource.substr(model.resource.rfind('/') + 1), " model");
  }
  // Takes every other widget state, so a newly added kind compiles and shows nothing until it gets
  // an overload.
  std::string operator()(const auto&) const { return ""; }

  // The widget's owner, needed to look up its running tweens.
  Object object;
};

/// A visible object that shows something.
struct Block {
  std::string mark;  ///< Of a control.
  std::string own;
  std::vector<Block> children;
  bool isGrid = false;
  bool isTight = false;  ///< A control or a caption with only a few parts, which stand close to it.

  bool IsEmpty() const { return mark.empty() && own.empty() && children.empty(); }

  std::string Head() const { return mark + (mark.empty() || own.empty() ? "" : " ") + own; }

  /// On one line. Writing asks for it at every level, so it is made once, when it is first asked
  /// for, once the block is complete.
  const std::string& Flat() const {
    if (m_Flat) return *m_Flat;
    std::string line = Head();
    for (const Block& child : children) {
      // A single space also follows a bare mark, so "[3]" and its first child read "[3] Buy".
      if (!line.empty()) line += isTight || line == mark ? " " : kGap;
      line += child.Flat();
    }
    return m_Flat.emplace(std::move(line));
  }
  int FlatWidth() const {
    if (!m_FlatWidth) m_FlatWidth = Width(Flat());
    return *m_FlatWidth;
  }

  /// Gives a control without words of its own the first of its children's, so that its number never
  /// stands alone on a line.
  void TakeFirstWords() {
    // Goes on through wordless holders until words turn up, but stops at another control or a
    // grid, which must keep their own place. The child's own children take its position, so the
    // order on screen is kept.
    while (own.empty() && !children.empty() && children[0].mark.empty() && !children[0].isGrid) {
      Block first = std::move(children.front());
      own = std::move(first.own);
      children.insert(children.erase(children.begin()), first.children.begin(),
                      first.children.end());
    }
  }

  /// Whether it may share a line with its neighbours.
  bool IsSmall() const {
    // A block without children counts as small whatever its width. A group without a head never
    // does, so it starts on a line of its own.
    return children.empty() || (!Head().empty() && FlatWidth() <= kSmallWidth);
  }

  /// Long rows read better one below the other.
  bool HasLongRows() const {
    // Looks through all levels, so one long grid row deep inside also makes the groups around it
    // come apart.
    if (!m_LongRows) {
      m_LongRows = std::any_of(children.begin(), children.end(), [this](const Block& child) {
        return (isGrid && child.FlatWidth() > kSmallWidth) || child.HasLongRows();
      });
    }
    return *m_LongRows;
  }

 private:
  // Caches filled by const methods. The mark, words and children must not change once one of them
  // is set.
  mutable std::optional<std::string> m_Flat;
  mutable std::optional<int> m_FlatWidth;
  mutable std::optional<bool> m_LongRows;
};

// The number is the position in the whole of `controls`, counted from 1. A control missing from
// that list gets "[ ]", and anything else gets no mark.
std::string Mark(Object object, std::span<const Object> controls) {
  const auto found = std::find(controls.begin(), controls.end(), object);
  if (found != controls.end()) return Join("[", found - controls.begin() + 1, "]");
  return Touch::IsControl(object) ? "[ ]" : "";
}

// Works from the children up. The object must exist; an inactive one gives an empty block, which
// the caller drops together with all that lies below it.
Block Gather(Object object, std::span<const Object> controls) {
  const Node& node = *Host().tree.Find(object);
  if (!node.look.active) return {};
  Block block;
  block.mark = Mark(object, controls);
  block.own = Colored(std::visit(WidgetText{object}, node.look.widget), node.look.color);
  block.isGrid = node.look.Kind() == WidgetKind::Grid;
  for (const Object child : Host().tree.Children(object)) {
    Block below = Gather(child, controls);
    if (!below.IsEmpty()) block.children.push_back(std::move(below));
  }
  // A control that shows nothing at all is still listed, under its object name.
  if (!block.mark.empty() && block.own.empty() && block.children.empty())
    block.own = node.look.name;
  // Counted before `TakeFirstWords` moves grandchildren up, which can raise the number of
  // children.
  block.isTight = !block.Head().empty() && block.children.size() <= 3;
  if (!block.mark.empty()) block.TakeFirstWords();
  // A bare holder of one child adds nothing but depth, so the child replaces it. A grid stays,
  // since `HasLongRows` depends on its flag.
  if (block.Head().empty() && block.children.size() == 1 && !block.isGrid) {
    return std::move(block.children.front());
  }
  return block;
}

/// Packs pieces into lines.
class Page {
 public:
  // A piece of several lines begins on a fresh line and shares none of its lines with neighbours.
  // A line wider than the page is not cut but stands alone.
  void Add(std::string_view piece, int indent) {
    const std::vector<std::string_view> lines = Split(piece, '\n');
    if (lines.size() > 1) Break();
    for (const std::string_view line : lines) {
      const int width = Width(line);
      // With 60 characters on the line, a piece of 34 still fits, as 60 + 2 + 34 = 96, while one
      // of 35 starts a new line.
      if (m_Width > 0 && m_Width + Width(kGap) + width > kPageWidth) Break();
      const std::string lead =
          m_Width > 0 ? std::string(kGap) : std::string(static_cast<std::size_t>(indent), ' ');
      m_Text += Join(lead, line);
      m_Width += Width(lead) + width;
      if (lines.size() > 1) Break();
    }
  }

  // Does nothing on an empty line, so repeated breaks leave no blank lines.
  void Break() {
    if (m_Width > 0) m_Text += '\n';
    m_Width = 0;
  }

  std::string Finish() {
    Break();
    return m_Text;
  }

 private:
  std::string m_Text;
  int m_Width = 0;
};

/// A group that fits gets one line; one that does not is taken apart.
void Write(Page& page, const Block& block, int indent, bool takeApart) {
  const std::string& flat = block.Flat();
  if (block.IsSmall()) return page.Add(flat, indent);

  page.Break();
  const bool fits = indent + block.FlatWidth() <= kPageWidth && flat.find('\n') == flat.npos;
  // At indent 2, a group of 94 characters still fits on one line and one of 95 is taken apart.
  // `takeApart` forces this for the root, unless it is small.
  if (fits && !takeApart && !block.HasLongRows()) {
    page.Add(flat, indent);
  } else {
    page.Add(block.Head(), indent);
    const int inner = block.Head().empty() ? indent : indent + 4;
    // Once one row of a grid is long, its short rows get lines of their own too.
    const bool rowByRow = block.isGrid && block.HasLongRows();
    for (const Block& child : block.children) {
      if (rowByRow) page.Break();
      Write(page, child, inner, false);
    }
  }
  page.Break();
}

/// The first words that a control shows, else its name.
std::string Caption(Object control) {
  std::string caption;
  Host().tree.Walk(control, [&](Object object, const Node& node) {
    const auto* sprite = std::get_if<SpriteState>(&node.look.widget);
    // Sliders and ordinary pictures do not name a control, but a grey picture does tell something
    // about it.
    const bool hasWords = sprite ? sprite->gray : node.look.Kind() != WidgetKind::Slider;
    if (caption.empty() && node.look.active && hasWords) {
      caption = WithoutMarkup(std::visit(WidgetText{object}, node.look.widget));
    }
    return node.look.active;
  });
  if (caption.empty()) return Host().tree.Find(control)->look.name;
  const std::string_view start = FirstCharacters(Split(caption, '\n').front(), kCaptionWidth);
  // The start is shorter than the caption both when it was cut and when more lines follow, so
  // "Train\nTroops" becomes "Train…".
  return Join(start, start.size() < caption.size() ? "…" : "");
}

}  // namespace

std::string Outline(Object root, std::span<const Object> controls) {
  Page page;
  Write(page, Gather(root, controls), 2, true);
  return page.Finish();
}

std::string ShownTexts(Object root) {
  std::string texts;
  Host().tree.Walk(root, [&texts](Object object, const Node& node) {
    if (!node.look.active) return false;
    // The text keeps its own markup here, without the tags that `Colored` adds.
    const std::string text = std::visit(WidgetText{object}, node.look.widget);
    if (!text.empty()) texts += Join(text, "\n");
    return true;
  });
  return texts;
}

std::string ControlList(Object root, std::span<const Object> controls) {
  Page page;
  for (const Object control : controls) {
    // Skipped controls still count, so the numbers match those in `Outline` for the same list.
    if (Host().tree.RootOf(control) != root) continue;
    page.Add(Join(Mark(control, controls), " ", Caption(control)), 2);
  }
  return page.Finish();
}

}  // namespace drossmere::headless
