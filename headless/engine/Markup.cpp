#include "headless/engine/Markup.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace drossmere::headless {

namespace {

constexpr std::size_t kHexDigits = 6;

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != kHexDigits) return std::nullopt;
  unsigned rgb = 0;
  const char* const end = hex.data() + hex.size();
  if (std::from_chars(hex.data(), end, rgb, 16).ptr != end) return std::nullopt;
  const auto part = [rgb](int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
  return Color::Rgb(part(16), part(8), part(0));
}

std::vector<TextRun> ParseMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> open;
  std::size_t start = 0;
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
  return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count) {
  for (std::size_t end = 0; end < text.size(); ++end) {
    if (StartsCharacter(text[end]) && count-- == 0) return text.substr(0, end);
  }
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    pieces.push_back(text.substr(0, text.find(separator)));
    text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
  }
  return pieces;
}

}  // namespace drossmere::headless
