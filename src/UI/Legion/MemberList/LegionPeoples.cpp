/*
 * Fills the members tab with one row for each member, keeps the rows in step with later changes
 * and runs the menu that acts on one member. Init builds the rows and m_Kept, and UpdateData,
 * DelPeoples and SortBy work on that vector, returning at once while it has no value. OpenBtnTable
 * stores the chosen member in m_SelectId and m_SelectName, which OnClickMenu reads. Transfer,
 * promotion, demotion and kicking go through a prompt to OnAnswer, which sends a message and
 * closes the menu; the rows change when UpdateData or DelPeoples is called.
 */
#include "UI/Legion/MemberList/LegionPeoples.h"

#include <algorithm>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/CHAT/Chat.h"
#include "UI/Legion/LegionMail.h"
#include "UI/Legion/LegionPosts.h"
#include "UI/Legion/LegionUI.h"
#include "UI/Legion/MemberList/LegionPeopleItem.h"
#include "host/GGameClientMessages.h"
#include "host/QFGame.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Legion.h"

namespace drossmere {

namespace {

constexpr PromptType kAskTransfer{120007};
constexpr PromptType kAskPromote{130016};
constexpr PromptType kAskDemote{130017};
constexpr PromptType kAskKick{130015};
constexpr PromptType kAskQuitAsMember{10008};
constexpr PromptType kAskQuitAsLeader{10009};

/// Scrolling stays off while the list shows no more rows than this.
constexpr int kRowsThatFit = 6;
constexpr int kMenuLayoutFrames = 2;

// The menu: one column of up to four buttons, else two columns.
constexpr int kMostInOneColumn = 4;
constexpr double kRowHeight = 75;
// Height of the menu's background with one row of buttons; each further row adds kRowHeight.
constexpr double kFirstRowHeight = 90;
constexpr double kOneColumnWidth = 180;
constexpr double kTwoColumnsWidth = 330;
// The two columns stand this far left and right of the middle, so their centres are 160 apart.
constexpr double kColumnOffset = 80;

constexpr std::string_view kMenuButtons = "Panel/Peoples/Menu/Buttons";

}  // namespace

void LegionPeoples::OnStart() {
  m_Grid = Find<Grid>("Panel/Peoples/Scroll/Grid");
  m_Scroll = Find<ScrollPanel>("Panel/Peoples/Scroll");
  m_Menu = Find("Panel/Peoples/Menu");
  m_Kept.reset();
  m_SelectId = 0;
  m_SelectName.clear();

  // The four headings share SortBy and differ in the row method that is bound with them, which
  // writes the sort key into the row's name.
  BindClick("Panel/Peoples/Headings/Level", &LegionPeoples::SortBy, &LegionPeopleItem::Sort_Level);
  BindClick("Panel/Peoples/Headings/Contribute", &LegionPeoples::SortBy,
            &LegionPeopleItem::Sort_Contribute);
  BindClick("Panel/Peoples/Headings/Job", &LegionPeoples::SortBy, &LegionPeopleItem::Sort_Job);
  BindClick("Panel/Peoples/Headings/Rank", &LegionPeoples::SortBy, &LegionPeopleItem::Sort_Rank);
  BindClick("Panel/Peoples/Buttons/Quit", &LegionPeoples::OnClickQuit);
  BindClick("Panel/Peoples/Buttons/Check", &LegionPeoples::OnClickCheck);
  BindClick("Panel/Peoples/Buttons/Mail", &LegionPeoples::OnClickLegionMail);

  BindClick("Panel/Peoples/Menu/Mask", &LegionPeoples::CloseMenu);
  // These names are also looked up in SetMenuButtons and LayoutMenu, so renaming a button means
  // changing it in all three places.
  const struct {
    std::string_view button;
    MenuAction action;
  } actions[]{
      {"Transfer", MenuAction::Transfer}, {"Promote", MenuAction::Promote},
      {"Kick", MenuAction::Kick},         {"Demote", MenuAction::Demote},
      {"Visit", MenuAction::Visit},       {"Chat", MenuAction::Chat},
      {"Mail", MenuAction::Mail},
  };
  for (const auto& [button, action] : actions) {
    BindClick(Join(kMenuButtons, "/", button), &LegionPeoples::OnClickMenu, action);
  }
}

// The rows go with the opening: a later call must not reach rows of a closed window.
void LegionPeoples::OnHide() {
  m_Kept.reset();
  m_SelectId = 0;
  m_SelectName.clear();
}

void LegionPeoples::Init() {
  // With another tab selected nothing is built and m_Kept stays as it was. A change dropped by
  // UpdateData in the meantime is not lost, since the next filling reads the whole store.
  if (!Get<LegionUI>().IsPeoplesTab()) return;
  ShowCount();
  m_Scroll.ResetPosition();
  // Must come before FillGrid, whose callback pushes into m_Kept through AddPeople. It also drops
  // the entries of an earlier filling.
  m_Kept.emplace();
  FillGrid(m_Grid, Find("Panel/Peoples/Item"), DataLegion::Instance().GetTidyPeoples(),
           [this](Object row, const LegionMemberRef& member) { AddPeople(row, member); });
  Util::ClosePanelSlide(kRowsThatFit, m_Grid, m_Scroll);
  UpdateApplication();
}

// Makes the row's component and records it. m_Kept must hold a value here, because it is
// dereferenced without a check; both callers see to that.
void LegionPeoples::AddPeople(Object row, const LegionMemberRef& member) {
  const auto item = LuaManager::AddComponent<LegionPeopleItem>(row);
  item->Init(member);
  m_Kept->push_back({member->Id, item, item->Root()});
}

void LegionPeoples::Relayout() {
  m_Grid.Reposition();
  Util::ClosePanelSlide(kRowsThatFit, m_Grid, m_Scroll);
}

// The cap is the level's own People plus what GetAddLegionPeople returns: 30 and 5 give a cap of
// 35. A level without a table row leaves the label as it is.
void LegionPeoples::ShowCount() {
  const DataLegion& legion = DataLegion::Instance();
  const LegionRow* const row = TableManager::TableLegion().GetElement(legion.Level);
  if (!row) return;
  Find<Label>("Panel/Peoples/Count/Value")
      .SetLabelText(OutOf(legion.PeopleCount, row->People + legion.GetAddLegionPeople()));
}

void LegionPeoples::UpdateData(const LegionMemberRef& member) {
  if (!m_Kept || !member) return;
  const auto found = std::find_if(m_Kept->begin(), m_Kept->end(),
                                  [member](const Kept& kept) { return kept.id == member->Id; });
  // A known id is redrawn on its present component, so a member never gets a second row.
  if (found != m_Kept->end()) return found->item->Init(member);
  AddPeople(AddRow(m_Grid, Find("Panel/Peoples/Item")), member);
  Relayout();
  UpdateApplication();
}

void LegionPeoples::DelPeoples(std::int64_t playerId) {
  if (!m_Kept || m_Kept->empty()) return;
  // Taken before the erase, so that the scroll amount is the removed row's place in the old list:
  // position 3 of 12 gives 0.25. The empty list has returned above, so the division below is never
  // by zero.
  const auto before = static_cast<double>(m_Kept->size());
  const auto found = std::find_if(m_Kept->begin(), m_Kept->end(),
                                  [playerId](const Kept& kept) { return kept.id == playerId; });
  double position = 0;
  if (found != m_Kept->end()) {
    position = static_cast<double>(found - m_Kept->begin());
    // The row is destroyed at once, so that the Reposition below does not leave room for it. This
    // has to precede the erase, which invalidates `found`.
    found->row.DestroyImmediate();
    m_Kept->erase(found);
  }
  m_Grid.Reposition();
  m_Scroll.SetDragAmount(position / before);
  ShowCount();
  // Otherwise the menu would stay open for a member who is gone, and its buttons would still act
  // on that id.
  if (playerId == m_SelectId) CloseMenu();
}

void LegionPeoples::UpdateApplication() {
  const bool manages = ManagesLegion(OwnPost());
  const Object check = Find("Panel/Peoples/Buttons/Check");
  check.SetActive(manages);
  Find("Panel/Peoples/Buttons/Mail").SetActive(manages);
  if (manages) check.FindChild("Red").SetActive(DataLegion::Instance().Ask);
  // Hidden buttons would leave gaps, so the rest are laid out again after each switch.
  Find<Grid>("Panel/Peoples/Buttons").Reposition();
}

// Runs the given key method on each row and lets the grid place the rows by their new names. The
// order of m_Kept itself does not change.
void LegionPeoples::SortBy(void (LegionPeopleItem::*key)() const) {
  if (!m_Kept) return;
  for (const Kept& kept : *m_Kept) ((*kept.item).*key)();
  m_Grid.Reposition();
  m_Scroll.ResetPosition();
}

void LegionPeoples::OpenBtnTable(std::int64_t playerId, const std::string& name) {
  if (playerId == PlayerInfo::Instance().PlayerId) return;
  // A second tap on the chosen member closes the menu, while a tap on another one falls through
  // and moves the open menu there.
  if (playerId == m_SelectId) return CloseMenu();
  m_Menu.SetActive(true);
  m_SelectId = playerId;
  m_SelectName = name;
  Find<Label>("Panel/Peoples/Menu/Name").SetLabelText(name);
  SetMenuButtons(OwnPost(), DataLegion::Instance().GetPlayerPost(playerId));
  // LayoutMenu asks which buttons are active, so it has to run after SetMenuButtons has switched
  // them.
  QFGame::MainLooper(kMenuLayoutFrames, WhileOpen(&LegionPeoples::LayoutMenu));
}

// Switches the four buttons that depend on both posts. Visit, Chat and Mail are left in the state
// that the panel gives them.
void LegionPeoples::SetMenuButtons(LegionPost own, LegionPost member) {
  const Object buttons = Find(kMenuButtons);
  buttons.FindChild("Transfer").SetActive(MayTransfer(own, member));
  buttons.FindChild("Promote").SetActive(MayPromote(own, member));
  buttons.FindChild("Kick").SetActive(MayKick(own, member));
  buttons.FindChild("Demote").SetActive(MayDemote(own, member));
}

void LegionPeoples::LayoutMenu() {
  std::vector<Object> shown;
  for (const std::string_view name :
       {"Transfer", "Promote", "Kick", "Demote", "Visit", "Chat", "Mail"}) {
    const Object button = Find(Join(kMenuButtons, "/", name));
    if (button.GetActive()) shown.push_back(button);
  }
  const auto count = static_cast<int>(shown.size());
  const bool twoColumns = count > kMostInOneColumn;
  // Rounds up, so an odd count gets a last row with one button: seven buttons make (7 + 1) / 2 = 4
  // rows, while four buttons stay in one column of 4.
  const int rows = twoColumns ? (count + 1) / 2 : count;
  for (int i = 0; i < count; ++i) {
    const double x = !twoColumns ? 0 : (i % 2 == 0 ? -kColumnOffset : kColumnOffset);
    const int row = twoColumns ? i / 2 : i;
    // In two columns the button at i = 5 is odd and in row 2, so it goes to (80, -150). In one
    // column i = 2 goes to (0, -150).
    shown[static_cast<std::size_t>(i)].SetLocalPosition({x, -kRowHeight * row, 0});
  }
  const double width = twoColumns ? kTwoColumnsWidth : kOneColumnWidth;
  // Four rows give a height of 90 + 3 * 75 = 315. The max keeps the height at 90 when no button is
  // shown.
  Find("Panel/Peoples/Menu/Bg")
      .SetLocalScale({width, kFirstRowHeight + kRowHeight * std::max(rows - 1, 0), 1});
}

// Clearing the id matters beyond hiding the menu: OpenBtnTable would otherwise take the next tap
// on the same member as a request to close.
void LegionPeoples::CloseMenu() {
  m_Menu.SetActive(false);
  m_SelectId = 0;
  m_SelectName.clear();
}

void LegionPeoples::OnClickMenu(MenuAction action) {
  const std::int64_t id = m_SelectId;
  const std::string name = m_SelectName;
  if (id == 0) return;
  const LegionPost post = DataLegion::Instance().GetPlayerPost(id);
  // The id travels with the prompt, so the answer acts on the member the prompt named even if the
  // selection has changed by then.
  const auto answer = Callback(&LegionPeoples::OnAnswer, action, id);
  switch (action) {
    case MenuAction::Transfer:
      return ShowPrompt(kAskTransfer, answer, name);
    case MenuAction::Promote:
      // The prompt names the post the member would get: a step of -1 for a promotion, of +1 for a
      // demotion.
      return ShowPrompt(kAskPromote, answer, name, PostName(PostAfter(post, -1)));
    case MenuAction::Demote:
      return ShowPrompt(kAskDemote, answer, name, PostName(PostAfter(post, +1)));
    case MenuAction::Kick:
      return ShowPrompt(kAskKick, answer, name);
    case MenuAction::Visit:
      GGameClientMessages::VisitPlayer(id);
      return CloseMenu();
    case MenuAction::Chat:
      Open<Chat>().ChangePrivatePlayer(id, name);
      CloseMenu();
      // Chat closes the whole legion hub as well, whereas Visit and Mail close just the menu.
      return Get<LegionUI>().OnClickClose();
    case MenuAction::Mail:
      Open<LegionMail>().Init(id, name);
      return CloseMenu();
  }
}

void LegionPeoples::OnAnswer(PromptButton button, MenuAction action, std::int64_t playerId) {
  // Any other button leaves the menu open, so another action can be chosen for the same member.
  if (button != PromptButton::Confirm) return;
  switch (action) {
    case MenuAction::Transfer:
      GGameClientMessages::Assignment(playerId);
      break;
    case MenuAction::Promote:
      GGameClientMessages::AppointOfficial(playerId);
      break;
    case MenuAction::Demote:
      GGameClientMessages::Demotion(playerId);
      break;
    case MenuAction::Kick:
      GGameClientMessages::KickOut(playerId);
      break;
    // OnClickMenu carries these three out without a prompt, so no answer comes for them; listing
    // them keeps the switch complete.
    case MenuAction::Visit:
    case MenuAction::Chat:
    case MenuAction::Mail:
      return;
  }
  CloseMenu();
}

void LegionPeoples::OnClickQuit() {
  const auto answer = Callback(&LegionPeoples::OnAnswerQuit);
  if (OwnPost() == LegionPost::Leader) return ShowPrompt(kAskQuitAsLeader, answer);
  ShowPrompt(kAskQuitAsMember, answer, DataLegion::Instance().LegionName);
}

void LegionPeoples::OnAnswerQuit(PromptButton button) {
  if (button != PromptButton::Confirm) return;
  GGameClientMessages::QuitLegion();
  Get<LegionUI>().OnClickClose();
}

void LegionPeoples::OnClickCheck() {
  // The post is tested again on the tap, because the button's visibility dates from the last
  // UpdateApplication and the post may have changed since.
  if (!ManagesLegion(OwnPost())) return;
  GameUI::openUI(UI_LEGIONCHECK);
}

void LegionPeoples::OnClickLegionMail() {
  if (!ManagesLegion(OwnPost())) return;
  // Legion mail passes id 0 and a text from the string table where mail to one member passes that
  // member's id and name.
  Open<LegionMail>().Init(0, Util::GetStringManager("LegionPeoples_OnClickLegionMail"));
}

}  // namespace drossmere
