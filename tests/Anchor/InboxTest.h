/*
 * Gives the mail and battle report tests a common fixture with builders for the entries they show.
 * The constructor empties the report and mail lists, a test then puts built entries into them, and
 * OpenInbox brings up the window that draws them. Row turns an entry's id into the path of its
 * grid row.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/stores/AnchorAttribute.h"
#include "host/stores/MailAttribute.h"
#include "host/stores/ValueAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

inline constexpr const char* kAttackGrid = "Panel/Pages/Attack/Grid";
inline constexpr const char* kDefenceGrid = "Panel/Pages/Defence/Grid";
inline constexpr const char* kMailGrid = "Panel/Pages/Mail/Grid";

/// An inbox that starts empty, so that each test adds what its figures come from.
class InboxTest : public GameTest {
 protected:
  InboxTest() {
    // Members are initialised before this body runs, although they are declared last, so the store
    // references are already bound here.
    anchors.Anchors_Atk.clear();
    anchors.Anchors_Def.clear();
    mail.Mails.clear();
  }

  static AnchorRef Report(std::int64_t id, std::string name = "Corvane") {
    auto report = std::make_shared<AnchorInfo>();
    report->id = id;
    report->name = std::move(name);
    report->level = 19;
    report->rankNum = 820;
    report->time = 1709861400;
    return report;
  }

  static MailRef Letter(std::int64_t id, std::string title = "Supplies") {
    auto letter = std::make_shared<MailInfo>();
    letter->mail_id = id;
    letter->title = std::move(title);
    letter->comment = "Take them before they expire.";
    letter->sender = "High Command";
    letter->expire_time = 1710511200;
    return letter;
  }

  /// A row of a tab, as the grid names it.
  static std::string Row(const char* grid, std::int64_t id, std::string_view child = {}) {
    // Subtracting the id makes a higher id sort first by name: 42 gives 0999999958 and 39 gives
    // 0999999961. With no child, no trailing slash is added.
    return Join(grid, "/", ZeroPadded(1000000000 - id, 10), child.empty() ? "" : "/", child);
  }

  void OpenInbox() {
    game.Show(UI_ANCHOR);
    game.Settle();
  }

  AnchorAttribute& anchors = AnchorAttribute::Instance();
  MailAttribute& mail = MailAttribute::Instance();
  ValueAttribute& values = ValueAttribute::Instance();
};

}  // namespace drossmere::headless
