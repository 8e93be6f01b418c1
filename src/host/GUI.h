#pragma once

#include <string>
#include <string_view>

/// Immediate-mode controls, drawn top to bottom from inside `OnDrawControls`. Each gives back what
/// the player has made of it since the pass before.
namespace drossmere::GUI {

std::string TextField(std::string_view name, const std::string& text);
/// Whether it was pressed.
bool Button(std::string_view caption);
bool Toggle(std::string_view caption, bool checked);

}  // namespace drossmere::GUI
