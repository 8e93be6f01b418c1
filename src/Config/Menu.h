#pragma once

#include <span>
#include <string>

#include "host/Component.h"

namespace drossmere {

struct MenuRow {
  std::string Text;
  std::string c;  ///< The row's colour as six hex digits; empty keeps the template's.
  Action Func;    ///< Without one, the row only closes the menu.
};

/// The popup menu, which the host fills. Until then `Show` and `Hide` do nothing.
class Menu final : public Component {
 public:
  void SetMenu(std::span<const MenuRow> rows);
  void Show();
  void Hide();

 private:
  void OnStart() override;
  void OnClickMenu(const Action& action);

  Grid m_Grid;
  Object m_Button;
  Object m_Background;
};

}  // namespace drossmere
