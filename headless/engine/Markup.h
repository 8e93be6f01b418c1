#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Values.h"

// The texts of labels: UTF-8 with colour tags.

namespace drossmere::headless {

/// Six hex digits as a colour.
std::optional<Color> ParseHexColor(std::string_view hex);

/// A stretch of text in one colour; without one it has the label's own.
struct TextRun {
  std::string_view text;
  std::optional<Color> color;
};

std::vector<TextRun> ParseMarkup(std::string_view text);
std::string WithoutMarkup(std::string_view text);

int CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);
/// The text without control characters (C0, DEL, C1) and bidirectional embeddings, overrides and
/// isolates, as a field takes what is typed. `lines` keeps line breaks.
std::string WithoutControls(std::string_view text, bool lines);
/// An empty text has no pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace drossmere::headless
