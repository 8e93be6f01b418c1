/*
 * Checks the mail window: what it demands before sending, how it cleans the typed text, and whom
 * the mail goes to. Every test goes through Write, which opens the window and then sets the
 * addressee with Init; Send either prompts and keeps the window open or makes one request.
 */
#include "UI/Legion/LegionMail.h"
#include "host/Util.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

class LegionMailTest : public GameTest {
 protected:
  LegionMail& Write(std::int64_t playerId, std::string_view name) {
    auto& window = Open<LegionMail>();
    window.Init(playerId, name);
    game.Settle();
    return window;
  }
};

TEST_F(LegionMailTest, ATitleAndATextAreNeededInThatOrder) {
  // The title is checked first: a missing one gives 10016 even when the text is filled in, and
  // 10017 for the text comes only once there is a title.
  Write(22760, "Eskelin");
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Prompts(), ElementsAre("10016"));
  game.Type("Panel/Text", "Not this week.");
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Prompts(), ElementsAre("10016"));
  game.Type("Panel/Text", "");
  game.Type("Panel/Title", "The refinery");
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Prompts(), ElementsAre("10017"));
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_EQ(game.Text("Panel/To/Name"), "Eskelin");
  EXPECT_TRUE(game.IsOpen(UI_LEGIONMAIL));
}

TEST_F(LegionMailTest, AMailToTheLegionGoesToPlayerZero) {
  // Id 0 addresses the whole legion, and the name shown is then a label from the string table.
  Write(0, Util::GetStringManager("LegionPeoples_OnClickLegionMail"));
  EXPECT_EQ(game.Text("Panel/To/Name"), "All legion members");
  game.Type("Panel/Title", "War on Friday");
  game.Type("Panel/Text", "Be online at eight.");
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(),
              ElementsAre("OnLegionMail(0, \"War on Friday\", \"Be online at eight.\")"));
  EXPECT_FALSE(game.IsOpen(UI_LEGIONMAIL));
}

TEST_F(LegionMailTest, ControlCharactersAreNotSentAndOnlyTheTextKeepsItsLineBreaks) {
  Write(0, "All legion members");
  // A bell, an escape, a delete, a C1 control and a right-to-left override.
  game.Type("Panel/Title",
            "War\a on\x1b[2J \x7f\xc2\x85"
            "Fri\nday\xe2\x80\xae");
  game.Type("Panel/Text",
            "Be online\nat \xe2\x81\xa6"
            "eight\r.");
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(),
              ElementsAre("OnLegionMail(0, \"War on[2J Friday\", \"Be online\nat eight.\")"));
}

TEST_F(LegionMailTest, AnotherAddresseeStartsAfresh) {
  Write(22760, "Eskelin");
  game.Type("Panel/Title", "The refinery");
  game.Type("Panel/Text", "Not this week.");
  // The window was not closed in between, so it is Init that has to clear both fields and replace
  // the id that Send uses.
  Write(25103, "Galdrin");
  EXPECT_EQ(game.Text("Panel/To/Name"), "Galdrin");
  EXPECT_EQ(game.Widget<InputState>("Panel/Title").text, "");
  EXPECT_EQ(game.Widget<InputState>("Panel/Text").text, "");
  game.Type("Panel/Title", "Thanks");
  game.Type("Panel/Text", "Any time.");
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(), ElementsAre("OnLegionMail(25103, \"Thanks\", \"Any time.\")"));
}

}  // namespace

}  // namespace drossmere::headless
