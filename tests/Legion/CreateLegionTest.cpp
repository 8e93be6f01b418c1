/*
 * Checks the window that founds a legion: the cost it shows, the limits on the name, the
 * confirmation and the server's verdict. OpenCreate drops the requests made while opening, so
 * later checks see the founding request alone. Create asks for confirmation first, and the request
 * goes out when the player says yes.
 */
#include "UI/Legion/Join/CreateLegion.h"
#include "headless/state/LegionJoin.h"
#include "host/Common.h"
#include "host/stores/DataItem.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionConfig.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

class CreateLegionTest : public GameTest {
 protected:
  CreateLegionTest() : GameTest("new") {}

  void OpenCreate() {
    game.Show(UI_CREATELEGION);
    game.Requests();
  }
};

TEST_F(CreateLegionTest, TheWindowShowsTheFoundingCost) {
  OpenCreate();
  EXPECT_EQ(game.Picture("Panel/Cost/Icon"), "gold");
  EXPECT_EQ(game.Text("Panel/Cost/Amount"), "30");
}

TEST_F(CreateLegionTest, WithoutASettingsRowTheCostStaysEmptyAndFoundingStillAsks) {
  // With no settings row there is no cost to fill in, so the label keeps its raw "{0}", yet Create
  // must still reach its prompt.
  Store<ConfigTable<LegionConfigRow>>().Clear();
  OpenCreate();
  EXPECT_EQ(game.Text("Panel/Cost/Amount"), "{0}");
  game.Type("Panel/Name", "Night Owls");
  game.Tap("Panel/Create");
  EXPECT_THAT(game.Prompts(), ElementsAre("110222"));
}

TEST_F(CreateLegionTest, AnEmptyNameAsksNothingAndALongOneIsCut) {
  OpenCreate();
  game.Tap("Panel/Create");
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_THAT(game.Requests(), IsEmpty());

  // Eleven characters with the space; the field keeps ten, "Eleven cha".
  game.Type("Panel/Name", "Eleven char");
  EXPECT_EQ(game.Widget<InputState>("Panel/Name").text, "Eleven cha");
}

TEST_F(CreateLegionTest, CancellingKeepsTheNameAndConfirmingFoundsTheLegion) {
  OpenCreate();
  game.Type("Panel/Name", "Night Owls");
  game.Tap("Panel/Create");
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());
  // The name survives a refusal, which is why the second attempt below types nothing.
  EXPECT_EQ(game.Widget<InputState>("Panel/Name").text, "Night Owls");

  // Ticking this makes the request's second argument true and ends as Validate 1.
  game.Tap("Panel/Verify");
  game.Tap("Panel/Create");
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("CreateLegion(\"Night Owls\", true, 0)"));
  const DataLegion& legion = DataLegion::Instance();
  EXPECT_TRUE(legion.InLegion());
  EXPECT_EQ(legion.LegionName, "Night Owls");
  EXPECT_EQ(legion.Validate, 1);
  // The player starts with 50 gold and the founding takes 30.
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::GOLD), 50 - 30);
  EXPECT_FALSE(game.IsOpen(UI_CREATELEGION));
  EXPECT_FALSE(game.IsOpen(UI_ADDLEGION));
}

TEST_F(CreateLegionTest, TheServerRefusesAFoundingThatThePlayerCannotPay) {
  // 10 gold is below the cost of 30, but the window still sends the request; the refusal comes
  // back as a prompt, and the window stays open.
  SetItem(ITEM_ID::GOLD, 10);
  OpenCreate();
  game.Type("Panel/Name", "Night Owls");
  game.Tap("Panel/Create");
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("CreateLegion(\"Night Owls\", false, 0)"));
  EXPECT_THAT(game.Prompts(), Contains(Join(static_cast<int>(PromptType::GOLD_NOT_ENOUGH))));
  EXPECT_FALSE(DataLegion::Instance().InLegion());
  EXPECT_TRUE(game.IsOpen(UI_CREATELEGION));
}

}  // namespace

}  // namespace drossmere::headless
