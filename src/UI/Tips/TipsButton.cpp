/*
 * Adds one button row to a tips grid: it copies the template, sets caption and colour, hooks up
 * the click and lays the grid out again.
 */
#include "UI/Tips/TipsButton.h"

#include <utility>

#include "Config/Rows.h"
#include "host/LuaUIEventListener.h"
#include "host/Util.h"

namespace drossmere {

Object AddTipsButton(Grid grid, Object buttonTemplate, std::string_view name, std::string_view text,
                     TipsButtonColor color, Action onClick) {
  const Object button = AddRow(grid, buttonTemplate, name);
  button.FindChild<Label>("text").SetLabelText(text);
  button.FindChild<Sprite>("Image").SetColor(
      color == TipsButtonColor::Green ? Util::GetGreenBtnColor() : Util::GetRedBtnColor());
  // onClick is moved from here, so nothing below may use it.
  LuaUIEventListener::onClick(button, std::move(onClick));
  grid.Reposition();
  return button;
}

}  // namespace drossmere
