#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

class LegionPeopleItem;

/// The members tab of the legion hub: the members in four orders, the menu of what may be done to
/// one of them, leaving the legion, and the leaders' applications and legion mail.
class LegionPeoples final : public Component {
 public:
  /// Shows the members from the store, while the members tab is the one selected.
  void Init();
  /// Shows a member's row anew, or adds one for a new member.
  void UpdateData(const LegionMemberRef& member);
  /// Removes the row of the member that `playerId` names.
  void DelPeoples(std::int64_t playerId);
  /// Shows the applications and legion-mail buttons to those who manage the legion.
  void UpdateApplication();
  /// Opens the menu for a member, moves it to another one, or closes it.
  void OpenBtnTable(std::int64_t playerId, const std::string& name);

 private:
  struct Kept {
    std::int64_t id = 0;
    std::shared_ptr<LegionPeopleItem> item;
    Object row;
  };

  /// What a menu button does to the member that it was opened for.
  enum class MenuAction { Transfer, Promote, Kick, Demote, Visit, Chat, Mail };

  void OnStart() override;
  void OnHide() override;
  void AddPeople(Object row, const LegionMemberRef& member);
  void Relayout();
  void ShowCount();
  void SortBy(void (LegionPeopleItem::*key)() const);
  void SetMenuButtons(LegionPost own, LegionPost member);
  void LayoutMenu();
  void CloseMenu();
  void OnClickMenu(MenuAction action);
  void OnAnswer(PromptButton button, MenuAction action, std::int64_t playerId);
  void OnClickQuit();
  void OnAnswerQuit(PromptButton button);
  void OnClickCheck();
  void OnClickLegionMail();

  Grid m_Grid;
  ScrollPanel m_Scroll;
  Object m_Menu;
  std::optional<std::vector<Kept>> m_Kept;  ///< None until the tab is first filled.
  std::int64_t m_SelectId = 0;              ///< 0 while no menu is open.
  std::string m_SelectName;
};

}  // namespace drossmere
