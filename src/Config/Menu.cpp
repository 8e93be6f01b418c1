/*
 * Fills the popup menu with a button for each row and closes it on a click before the row's action
 * runs. `SetMenu` replaces the rows of an earlier call.
 */
#include "Config/Menu.h"

#include "Config/Rows.h"
#include "host/Util.h"

namespace drossmere {

namespace {

constexpr int kRowHeight = 70;
constexpr int kMargin = 10;

}  // namespace

void Menu::OnStart() {
  m_Grid = Find<Grid>("Panel/Grid");
  m_Grid.SetHideInactive(false);
  m_Button = Find("Panel/Button");
  m_Background = Find("Panel/BG");
}

void Menu::SetMenu(std::span<const MenuRow> rows) {
  Util::InitializeMenu(shared_from_this());
  Show();

  int count = 0;
  FillGrid(m_Grid, m_Button, rows, [&](Object button, const MenuRow& row) {
    button.SetName(Join("Menu", ++count));
    if (!row.c.empty()) button.FindChild<Sprite>("Background").SetColor(Util::GetRgbByHex(row.c));
    button.FindChild<Label>("Label").SetLabelText(row.Text);
    BindClick(button, &Menu::OnClickMenu, row.Func);
  });
  // Sizes the backdrop to the rows: three give 70 * 3 + 10 = 220, and none leaves the margin of
  // 10.
  m_Background.SetLocalScaleY(kRowHeight * count + kMargin);
}

void Menu::Show() { Root().SetActive(true); }

void Menu::Hide() { Root().SetActive(false); }

void Menu::OnClickMenu(const Action& action) {
  // Hiding comes first, so an action that fills the menu again leaves it open.
  Hide();
  if (action) action();
}

}  // namespace drossmere
