/*
 * Tests the window that describes one corps type: its stats, its model, the types it beats and is
 * beaten by, and the tips behind the stats. The fixture builds a table of its own and opens the
 * window on one owned type. The tests then add rows or call Init again and read the widgets.
 */
#include "UI/Factory/CorpsInfo.h"
#include "headless/state/Units.h"
#include "host/Util.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kSappers = 10000;
constexpr const char* kTitle = "Panel/Bg/Title/TitleText";
constexpr const char* kTip = "Panel/RightInfo/InfoTips";

/// The window on an advanced type whose explosives beat medium armour, and which wears heavy.
class CorpsInfoTest : public GameTest {
 protected:
  CorpsInfoTest() {
    // The lists of the window are drawn from the whole table, so rows from elsewhere would appear
    // in them.
    Table<CorpsRow>().Clear();
    Store<Army>().troops = {{kSappers, {.level = 5, .advanceLevels = 1}}};
    // The owned level picks the row: 10000 + 5. It has to exist before Init is called below.
    CorpsRow& row = AddRowOf(kSappers + 5, ATTACK_TYPE::BIGBANG, ARMOR_TYPE::COMPLEX);
    row.Name = "Sappers";
    row.Attack = 32;
    row.Armor = 4;
    row.Hp = 128;
    row.AttackDistance = 2;
    row.File = "Art/Model/Corps/Sappers";
    Open<CorpsInfo>().Init(kSappers);
    game.Settle();
  }

  static CorpsRow& AddRowOf(int id, ATTACK_TYPE attack, ARMOR_TYPE armor) {
    CorpsRow& row = EditRow<CorpsRow>(id);
    // The picture carries the type's number, 90000 / 10000 giving "type9", so the lists can be
    // checked by their icons.
    row.Image = Join("type", id / kCorpsIdStep);
    row.AttackType = attack;
    row.ArmorType = armor;
    return row;
  }
};

TEST_F(CorpsInfoTest, ShowsTheOwnedLevelAndKeepsItWhenAnotherHasNoRow) {
  // No row exists for this id, so Init has to leave the window as the fixture filled it.
  Get<CorpsInfo>().Init(990000);
  EXPECT_EQ(game.Text(kTitle), "Sappers");
  EXPECT_EQ(game.Text("Panel/ModelTable/lv"), "Lv:5");
  EXPECT_EQ(game.Text("Panel/RightInfo/info1/Label"), "Attack 32 (Explosive)");
  EXPECT_EQ(game.Text("Panel/RightInfo/info2/Label"), "Armour 4 (Heavy)");
  EXPECT_EQ(game.Text("Panel/RightInfo/info3/Label"), "Hit points 128");
  EXPECT_EQ(game.Text("Panel/RightInfo/info4/Label"), "Range 2");
  EXPECT_EQ(game.Picture("Panel/RightInfo/info1/Sprite"), "attack_2");
  EXPECT_EQ(game.Picture("Panel/RightInfo/info2/Sprite"), "armour_3");
  EXPECT_EQ(game.LookOf("Panel/ModelTable/Sappers").position, Vector3(-180, -150, -10));
}

TEST_F(CorpsInfoTest, ListsAtMostFiveBaseTypesEachWayInTableOrder) {
  // Row 20001 is no base row, so it stays out of both lists although its armour and its attack
  // would fit. Row 20000 stands for the type: it beats heavy armour, and its light armour keeps it
  // out of the upper list.
  AddRowOf(20001, ATTACK_TYPE::POWER, ARMOR_TYPE::STRONG);
  AddRowOf(20000, ATTACK_TYPE::POWER, ARMOR_TYPE::LIGHT);
  // Type 9 is added first and stays first, so the order is that of the table and not of the ids.
  // Type 7 is the sixth match and is cut off.
  for (const int type : {9, 3, 4, 5, 6, 7}) {
    AddRowOf(type * kCorpsIdStep, ATTACK_TYPE::IMPALE, ARMOR_TYPE::STRONG);
  }
  // Filling twice must neither double the icons nor leave a second model behind.
  for (int fills = 0; fills < 2; ++fills) Get<CorpsInfo>().Init(kSappers);
  EXPECT_THAT(game.Column("Panel/RightInfo/UpGrid", "Icon"),
              ElementsAre("type9", "type3", "type4", "type5", "type6"));
  EXPECT_THAT(game.Rows("Panel/RightInfo/BottomGrid"), ElementsAre("Icon20000"));
  EXPECT_THAT(game.Rows("Panel/ModelTable"), Contains("Sappers").Times(1));
}

TEST_F(CorpsInfoTest, EachStatHasATipThatATapHides) {
  const struct {
    const char* row;
    int y;
    const char* key;
  } cases[] = {{"info1", 0, "AtkInfoTips_2"},
               {"info2", -45, "DefInfoTips_3"},
               {"info3", 40, "HpInfoTips"},
               {"info4", -85, "SpaceInfoTips"}};
  // The suffixes 2 and 3 follow the attack and armour types of the row, as the pictures do. Hit
  // points and range have one tip each.
  for (const auto& [row, y, key] : cases) {
    SCOPED_TRACE(row);
    game.Tap(Join("Panel/RightInfo/", row));
    // The tip is shared by the four stats, so the same two children must be found after each tap,
    // with nothing piling up.
    EXPECT_THAT(game.Rows(kTip), ElementsAre("Left", "Label"));
    EXPECT_EQ(game.LookOf(kTip).position.y, y);
    EXPECT_EQ(game.Text(Join(kTip, "/Label")), Util::GetStringManager(key));
    game.Tap(kTip);
    EXPECT_FALSE(game.IsShown(kTip));
  }
}

}  // namespace

}  // namespace drossmere::headless
