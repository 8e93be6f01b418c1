/*
 * Splits label text into coloured runs and cuts UTF-8 text by characters rather than bytes. Runs,
 * first characters and split pieces are views into the caller's text, which must outlive them;
 * `WithoutMarkup` and `WithoutControls` return strings of their own. Counting, cutting and
 * filtering step by `CharacterLength`, which is at least 1, so they agree on what one character is
 * and get past malformed bytes.
 */
#include "headless/engine/Markup.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace drossmere::headless {

namespace {

constexpr std::size_t kHexDigits = 6;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The bytes that a UTF-8 sequence beginning with `lead` takes; 0 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong forms.
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF5) return 4;
  return 0;
}

/// The bytes of the character at the start of `text`: a whole UTF-8 sequence, or a single byte
/// that is not part of one, so that stray bytes count as characters too.
std::size_t CharacterLength(std::string_view text) {
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text.front()));
  if (length == 0 || length > text.size()) return 1;
  const auto rest = text.substr(1, length - 1);
  return std::all_of(rest.begin(), rest.end(), IsContinuation) ? length : 1;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != kHexDigits) return std::nullopt;
  unsigned rgb = 0;
  const char* const end = hex.data() + hex.size();
  // Parsing stops at the first character that is no hex digit, so "12g456" ends early and is
  // refused.
  if (std::from_chars(hex.data(), end, rgb, 16).ptr != end) return std::nullopt;
  const auto part = [rgb](int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
  return Color::Rgb(part(16), part(8), part(0));
}

// Tags nest: "a[ff0000]b[-]c" gives a and c without a colour and b in red. Brackets that hold
// neither a colour nor "-" stay as text, and a "[-]" with nothing open is dropped.
std::vector<TextRun> ParseMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> open;
  std::size_t start = 0;
  // Closes the run before `end` in the innermost open colour, then skips the tag; empty runs are
  // left out.
  const auto endRun = [&](std::size_t end, std::size_t tagLength) {
    if (end > start) {
      runs.push_back({text.substr(start, end - start), std::nullopt});
      if (!open.empty()) runs.back().color = open.back();
    }
    start = end + tagLength;
  };
  for (std::size_t at = text.find('['); at != text.npos; at = text.find('[', at + 1)) {
    const std::size_t close = text.find(']', at);
    if (close == text.npos) break;
    const std::string_view tag = text.substr(at + 1, close - at - 1);
    if (tag == "-") {
      // The run must end before `open` changes, since it takes the colour that held up to the tag.
      endRun(at, tag.size() + 2);
      if (!open.empty()) open.pop_back();
    } else if (const auto color = ParseHexColor(tag)) {
      endRun(at, tag.size() + 2);
      open.push_back(*color);
    }
  }
  endRun(text.size(), 0);
  return runs;
}

std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseMarkup(text)) plain += run.text;
  return plain;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text.substr(at))) ++count;
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::size_t end = 0;
  for (; end < text.size() && count > 0; --count) end += CharacterLength(text.substr(end));
  return text.substr(0, end);
}

std::string WithoutControls(std::string_view text, bool lines) {
  // As UTF-8: U+0080 to U+009F, U+202A to U+202E and U+2066 to U+2069.
  const auto isControl = [](std::string_view character) {
    const auto byte = [&character](std::size_t at) {
      return static_cast<unsigned char>(character[at]);
    };
    if (character.size() == 1) return byte(0) < 0x20 || byte(0) == 0x7f;
    if (character.size() == 2) return byte(0) == 0xc2 && byte(1) >= 0x80 && byte(1) <= 0x9f;
    if (character.size() != 3 || byte(0) != 0xe2) return false;
    return (byte(1) == 0x80 && byte(2) >= 0xaa && byte(2) <= 0xae) ||
           (byte(1) == 0x81 && byte(2) >= 0xa6 && byte(2) <= 0xa9);
  };
  std::string kept;
  while (!text.empty()) {
    const std::string_view character = text.substr(0, CharacterLength(text));
    if (!isControl(character) || (lines && character == "\n")) kept += character;
    text.remove_prefix(character.size());
  }
  return kept;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    pieces.push_back(text.substr(0, text.find(separator)));
    // The piece goes with its separator, and a last piece may have none to remove. So "a,,b" gives
    // "a", "" and "b", while "a," gives only "a".
    text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
  }
  return pieces;
}

}  // namespace drossmere::headless
