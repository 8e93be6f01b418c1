/*
 * Turns layout XML into a tree of `Layout` nodes and refuses whatever it does not understand.
 * `ParseLayout` has pugixml parse the text, then `ReadElement` walks it recursively, reading first
 * the look that elements share and then, through `ReadWidget`, what their kind adds. Attributes
 * are struck from the element as they are read, so the check for unknown ones has to come last.
 * Errors go through `Source`, which turns a byte offset into a line of the text.
 */
#include "headless/state/Layouts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "headless/engine/Markup.h"
#include "headless/state/Document.h"

namespace drossmere::headless {

namespace {

// Holds references only, so the text and its name must outlive it. Both belong to the caller of
// `ParseLayout`.
struct Source {
  [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
    const auto end = xml.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(xml));
    throw DataError(Join(name, ": line ", 1 + std::count(xml.begin(), end, '\n'), ": ", problem));
  }

  const std::string& xml;
  const std::string& name;
};

/// Reads an element's attributes, each at most once, so that what is left over is unknown.
class Attributes {
 public:
  Attributes(const Source& source, pugi::xml_node element) : m_Source(source), m_Element(element) {}

  // A missing attribute leaves `out` as it was, so defaults are set beforehand. Returning the
  // reader lets calls be chained.
  template <class T>
  Attributes& operator()(const char* name, T& out) {
    if (const pugi::xml_attribute attribute = m_Element.attribute(name)) {
      // Kept for `Expected`, which names the attribute whose value did not parse.
      m_Name = name;
      Parse(attribute.value(), out);
      // Removed only after parsing, as the value belongs to the attribute. Just the first of two
      // equal names goes, so the second stays behind for `RejectUnknown`.
      m_Element.remove_attribute(attribute);
    }
    return *this;
  }

  void RequireShare(std::string_view name, double value) const {
    if (value < 0 || value > 1) Fail(Join(name, ": expected a number from 0 to 1"));
  }

  // Call this after the last read, since an attribute that has not been read yet counts as
  // unknown.
  void RejectUnknown() const {
    if (const pugi::xml_attribute left = m_Element.first_attribute()) {
      Fail(Join(m_Element.name(), " does not take \"", left.name(), "\", or not twice"));
    }
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    m_Source.Fail(m_Element.offset_debug(), problem);
  }

 private:
  [[noreturn]] void Expected(std::string_view what) const {
    Fail(Join(m_Name, ": expected ", what));
  }

  static void Parse(std::string_view text, std::string& out) { out = text; }

  // Appends to what the list holds already, while the other overloads overwrite.
  static void Parse(std::string_view text, std::vector<std::string>& out) {
    for (const std::string_view word : Split(text, ' ')) out.emplace_back(word);
  }

  void Parse(std::string_view text, bool& out) const {
    if (text != "true" && text != "false") Expected("true or false");
    out = text == "true";
  }

  template <Number N>
  void Parse(std::string_view text, N& out) const {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    // The whole text has to be the number: "12px" stops at the "p" and fails. `from_chars` also
    // reads "inf" and "nan" into floating-point types, which the last test turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(out)) Expected("a number");
  }

  // With two numbers, z keeps the value it had before, so a position and a scale each keep their
  // own default depth.
  void Parse(std::string_view text, Vector3& out) const {
    const std::vector<std::string_view> parts = Split(text, ' ');
    if (parts.size() != 2 && parts.size() != 3) Expected("two or three numbers");
    Parse(parts[0], out.x);
    Parse(parts[1], out.y);
    if (parts.size() == 3) Parse(parts[2], out.z);
  }

  void Parse(std::string_view text, BoxCollider& out) const {
    const std::vector<std::string_view> parts = Split(text, ' ');
    if (parts.size() != 4) Expected("the centre's x and y, a width and a height");
    Parse(parts[0], out.center.x);
    Parse(parts[1], out.center.y);
    Parse(parts[2], out.size.x);
    Parse(parts[3], out.size.y);
  }

  void Parse(std::string_view text, Color& out) const {
    const std::optional<Color> color = ParseHexColor(text);
    if (!color) Expected("six hex digits");
    out = *color;
  }

  // Runs only for an attribute that is present, so an empty optional afterwards means that the
  // layout did not give it.
  template <class T>
  void Parse(std::string_view text, std::optional<T>& out) const {
    Parse(text, out.emplace());
  }

  const Source& m_Source;
  pugi::xml_node m_Element;
  std::string_view m_Name;
};

// Each branch puts a fresh state into the widget before reading, so attributes left out keep that
// state's defaults. "Object" leaves the widget as it came.
void ReadWidget(std::string_view kind, Attributes& in, WidgetState& widget) {
  if (kind == "Label") {
    auto& label = widget.emplace<LabelState>();
    in("text", label.authored)("width", label.width)("lines", label.lines);
    // The shown text starts as the authored one, which is kept apart from it.
    label.text = label.authored;
  } else if (kind == "Sprite") {
    auto& sprite = widget.emplace<SpriteState>();
    in("sprite", sprite.sprite)("atlas", sprite.atlas)("fill", sprite.fill)("decor", sprite.decor);
    // A sprite without a fill passes as 0 here, and its optional stays empty.
    in.RequireShare("fill", sprite.fill.value_or(0));
  } else if (kind == "Button") {
    auto& button = widget.emplace<ButtonState>();
    in("text", button.caption)("enabled", button.enabled);
  } else if (kind == "Input") {
    auto& input = widget.emplace<InputState>();
    in("text", input.text)("hint", input.hint)("limit", input.maxChars)("lines", input.lines);
    if (input.maxChars < 0) in.Fail("limit: expected a number of at least 0");
  } else if (kind == "Grid") {
    auto& grid = widget.emplace<GridState>();
    in("cell", grid.cell)("sorted", grid.sorted);
  } else if (kind == "Checkbox") {
    auto& box = widget.emplace<CheckboxState>();
    in("text", box.caption)("group", box.group)("checked", box.checked)("look", box.look);
    in("on", box.shownWhenOn)("off", box.shownWhenOff);
  } else if (kind == "Slider") {
    auto& slider = widget.emplace<SliderState>();
    in("value", slider.value);
    in.RequireShare("value", slider.value);
  } else if (kind == "ScrollPanel") {
    in("height", widget.emplace<ScrollState>().height);
  } else if (kind == "Camera") {
    widget.emplace<CameraState>();
  } else if (kind == "Anchor") {
    widget.emplace<AnchorState>();
  } else if (kind != "Object") {
    in.Fail(Join("expected a kind of widget, not \"", kind, "\""));
  }
}

// `defaultName` is used when the element has no name of its own. Children get an empty one, so
// they must be named, while the root can do without.
Layout ReadElement(const Source& source, pugi::xml_node element, std::string_view defaultName,
                   int nesting) {
  Attributes in(source, element);
  // Text between elements is a child node too and ends up here. Mere indentation does not, because
  // pugixml drops it by default.
  if (element.type() != pugi::node_element) in.Fail("expected an element, not text");
  // Bounds the recursion. The root counts as 1, so a tree may be exactly `kDeepestNesting`
  // elements deep.
  if (nesting > kDeepestNesting) in.Fail("nested too deeply");

  Layout layout;
  Look& look = layout.look;
  look.name = defaultName;
  in("name", look.name)("active", look.active)("color", look.color)("depth", look.depth);
  in("position", look.position)("scale", look.scale)("collider", look.collider);
  ReadWidget(element.name(), in, look.widget);
  in.RejectUnknown();
  if (look.name.empty()) in.Fail("expected a name");

  for (const pugi::xml_node child : element.children()) {
    Layout added = ReadElement(source, child, "", nesting + 1);
    // Names have to differ among siblings only; the same name may return under another parent.
    for (const Layout& sibling : layout.children) {
      if (sibling.look.name != added.look.name) continue;
      source.Fail(child.offset_debug(), Join("the name \"", added.look.name, "\" is repeated"));
    }
    layout.children.push_back(std::move(added));
  }
  return layout;
}

}  // namespace

Layout ParseLayout(const std::string& xml, const std::string& name) {
  const Source source{xml, name};
  pugi::xml_document document;
  // `load_buffer` parses a copy, so `xml` stays whole for the line counts in errors.
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) source.Fail(result.offset, result.description());
  if (const pugi::xml_node extra = document.first_child().next_sibling()) {
    source.Fail(extra.offset_debug(), "expected one root element");
  }
  // The root's default name is the file's name without directory and extension: "ui/Shop.xml"
  // gives "Shop".
  return ReadElement(source, document.first_child(), std::filesystem::path(name).stem().string(),
                     1);
}

}  // namespace drossmere::headless
