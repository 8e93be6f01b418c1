/*
 * Drives the plane window with simulated taps and checks what it shows, what it sends to the
 * server and what it refuses. The fixture replaces the plane table with a small one, and the tests
 * prepare planes and coins before they open the window, since it draws its controls on opening.
 * Reading the requests also empties their log, so a later check sees just what was sent since the
 * previous one.
 */
#include "UI/Airbase/AirBase.h"
#include "headless/server/Buildings.h"
#include "headless/state/City.h"
#include "headless/state/Planes.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

// By id the types run Scout, Medic, Jammer, but by player level Medic, Scout, Jammer, which tells
// the arrows' order from the grid's.
constexpr int kScout = 100;
constexpr int kMedic = 200;
constexpr int kJammer = 300;
constexpr const char* kRows = "Panel/Bottom/AirGrid";
constexpr const char* kName = "Panel/Right/name";
constexpr const char* kAttack = "Panel/Left/shanghai/Number";
constexpr const char* kAnim = "Panel/Left/shanghai/Anim";
constexpr const char* kBuy = "Panel/Left/Buy/buyButton";
constexpr const char* kUpgrade = "Panel/Left/LvUp/lvupButton";
constexpr const char* kOut = "Panel/Right/OutButton";

/// Three types of two levels each, whose ids and player levels run in different orders. The player,
/// at level 12, owns none.
class AirBaseTest : public GameTest {
 protected:
  AirBaseTest() {
    Table<AirSupportRow>().Clear();
    Store<Hangar>().planes.clear();
    AddType(kJammer, "Jammer", 20, ATTACK_TYPE::CUT_ATTACK);
    AddType(kScout, "Scout", 12, ATTACK_TYPE::IMPALE);
    AddType(kMedic, "Medic", 5, ATTACK_TYPE::TREAT);
    player.Level = 12;
    // With no coins, a purchase cannot go through on the first tap and has to pass a confirmation.
    SetItem(ITEM_ID::MONEY, 0);
  }

  // Writes three rows, such as 100, 101 and 102 for Scout: unbought, level 1 and level 2. Only
  // level 1 gets an `UpgradeNeed`, which makes level 2 the top.
  static void AddType(int baseId, const std::string& name, int playerLevel, ATTACK_TYPE type) {
    for (const int level : {0, 1, 2}) {
      AirSupportRow& row = EditRow<AirSupportRow>(baseId + level);
      row.Name = name;
      row.Describe = "About the " + name;
      row.Level = playerLevel;
      // The window cuts the fraction off: this reads as 20s, where rounding would give 21s.
      row.CoolDown = 20.9;
      row.Range = {4, 2};
      row.Price = {ITEM_ID::MONEY, 500};
      row.AttackType = type;
      row.Attack = level == 2 ? 250 : 125;
      if (level == 1) row.UpgradeNeed = {ITEM_ID::MONEY, 300};
    }
  }

  // The result shares the plane with the hangar, so a test can change its level while the window
  // is open.
  static AirSupportRef Own(int baseId, bool out = false) {
    return Store<Hangar>().planes.emplace_back(
        std::make_shared<AirSupportInfo>(AirSupportInfo{baseId, 1, out}));
  }

  // Closing first makes a second call a real reopening.
  void OpenAirBase() {
    GameUI::closeUI(UI_AIRBASE);
    SelectBuilding(FindBuilding(BUILDTYPE::AirSupport));
    game.Tap("Panel/Grid/Button6");
  }
};

TEST_F(AirBaseTest, TheGridRunsByLevelAndTheArrowsByIdRoundAndRound) {
  OpenAirBase();
  EXPECT_THAT(game.Rows(kRows), ElementsAre("Item_00005", "Item_00012", "Item_00020"));
  EXPECT_EQ(game.Text(kName), "Scout");
  EXPECT_EQ(game.Text("Panel/Left/cd"), "20s");
  EXPECT_EQ(game.Text("Panel/Left/fanwei"), "4x2");

  const struct {
    const char *arrow, *name, *caption, *figure;
  } steps[]{
      {"Panel/leftButton", "Jammer", "Enemy attack cut by", "1.25%"},
      {"Panel/rightButton", "Scout", "Damage", "125"},
      {"Panel/rightButton", "Medic", "Healing", "125"},
  };
  // Scout has the lowest id, so the left arrow wraps round to Jammer and the right one wraps back.
  // Jammer's 125 is in hundredths of a percent, hence 1.25%.
  for (const auto& [arrow, name, caption, figure] : steps) {
    game.Tap(arrow);
    EXPECT_EQ(game.Text(kName), name);
    EXPECT_EQ(game.Text("Panel/Left/shanghai/shanghai"), caption);
    EXPECT_EQ(game.Text(kAttack), figure);
  }
  game.Tap("Panel/Hint");
  EXPECT_EQ(game.Text("Panel/Panel/Label"), "About the Medic");
}

TEST_F(AirBaseTest, APlaneIsBoughtThenUpgradedToTheTopOnceItsPriceIsBought) {
  const std::string row = Join(kRows, "/Item_00012");
  OpenAirBase();
  EXPECT_EQ(game.Text("Panel/Left/lv"), "0");
  EXPECT_EQ(game.Text("Panel/Left/Buy/buyjiage/Number"), "500");
  EXPECT_EQ(game.Text(row + "/Locked/Label"), "For sale from player level 12");
  EXPECT_FALSE(game.IsShown(kOut));
  EXPECT_FALSE(game.IsShown(kUpgrade));

  game.Tap(kBuy);
  EXPECT_THAT(game.Requests(), IsEmpty());
  // Agrees to make up the missing coins; the plane's own request follows without another tap.
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("BuyAirSupport(100)"));
  EXPECT_EQ(game.Text("Panel/Left/lv"), "1");
  EXPECT_EQ(game.Text("Panel/Left/LvUp/lvupjiage/Number"), "300");
  EXPECT_EQ(game.LookOf(row + "/Icon").color, kWhite);
  EXPECT_FALSE(game.IsShown(row + "/Locked"));
  EXPECT_FALSE(game.IsShown(kBuy));

  game.Tap(kUpgrade);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("UpgradeAirSupport(100)"));
  EXPECT_EQ(game.Text(kAttack), "250");
  EXPECT_TRUE(game.TweenOf(kAnim, TweenKind::Animation));
  EXPECT_FALSE(game.IsShown(kUpgrade));
  EXPECT_EQ(player.Money(), 0);
  OpenAirBase();
  EXPECT_FALSE(game.IsShown(kUpgrade)) << "nor when the window opens on it";

  // The button is hidden at the top level. Forcing it into view shows that the tap's handler also
  // refuses, with a warning and no request.
  game.Find("Panel/Left/LvUp").SetActive(true);
  game.Tap(kUpgrade);
  EXPECT_THAT(game.Warnings(), ElementsAre(HasSubstr("top level")));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(AirBaseTest, APlaneAboveThePlayersLevelCannotBeBought) {
  OpenAirBase();
  // Lowered after the button was drawn as usable, so the tap reaches the check behind it. Jammer,
  // which needs level 20, is drawn with the button already disabled.
  player.Level = 11;
  game.Tap(kBuy);
  EXPECT_THAT(game.Prompts(), ElementsAre("110100(12)"));

  game.Tap(Join(kRows, "/Item_00020"));
  EXPECT_FALSE(game.Widget<ButtonState>(kBuy).enabled);
  EXPECT_EQ(game.LookOf(kBuy).color, (Color{0.5, 0.5, 0.5, 1}));
}

TEST_F(AirBaseTest, APlaneWithoutAPriceDoesNotShowTheLastOnes) {
  EditRow<AirSupportRow>(kMedic).Price = {};
  OpenAirBase();
  game.Tap("Panel/rightButton");
  EXPECT_FALSE(game.IsShown("Panel/Left/Buy/buyjiage"));
  game.Tap("Panel/leftButton");
  EXPECT_TRUE(game.IsShown("Panel/Left/Buy/buyjiage"));
}

TEST_F(AirBaseTest, ARefreshLeavesTheAttackFigureToTheAnimation) {
  const AirSupportRef scout = Own(kScout);
  OpenAirBase();
  scout->Level = 2;
  // The level label follows at once, but the attack keeps its old 125 until the animation writes
  // 250.
  Get<AirBase>().UpdateInfo();
  EXPECT_EQ(game.Text("Panel/Left/lv"), "2");
  EXPECT_EQ(game.Text(kAttack), "125");
  Get<AirBase>().AttackAnim();
  EXPECT_EQ(game.Text(kAttack), "250");
}

TEST_F(AirBaseTest, AFourthPlaneGoesToBattleOnlyAfterOneIsTakenBack) {
  AddType(400, "Glider", 30, ATTACK_TYPE::IMPALE);
  Own(kScout);
  // Three planes are now out, the most allowed. Scout, which the window opens on, stays behind, so
  // sending it is refused.
  for (const int baseId : {kMedic, kJammer, 400}) Own(baseId, true);
  OpenAirBase();
  game.Tap(kOut);
  EXPECT_THAT(game.Prompts(), ElementsAre("100018"));
  EXPECT_FALSE(game.IsChecked(kOut));

  game.Tap("Panel/rightButton");
  EXPECT_TRUE(game.IsChecked(kOut));
  game.Tap(kOut);
  game.Tap("Panel/leftButton");
  game.Tap(kOut);
  // The refused tap left no request: the log starts with Medic's recall, which made room for
  // Scout.
  EXPECT_THAT(game.Requests(),
              ElementsAre("OutFightingAirSupport(200, false)", "OutFightingAirSupport(100, true)"));
  EXPECT_FALSE(game.IsChecked(Join(kRows, "/Item_00005/OutFighting")));
  EXPECT_TRUE(game.IsChecked(Join(kRows, "/Item_00012/OutFighting")));
}

TEST_F(AirBaseTest, WithNoPlaneSelectedNothingActsOnThatOfAnEarlierOpening) {
  Own(kScout);
  OpenAirBase();
  // The first opening selected Scout. The second finds no types, and a selection left over from
  // before would make the taps below act on Scout.
  Table<AirSupportRow>().Clear();
  OpenAirBase();

  for (const char* control : {kUpgrade, "Panel/leftButton", "Panel/rightButton"}) game.Tap(control);
  game.Find("Panel/Left/Buy").SetActive(true);
  game.Tap(kBuy);
  game.Find(kOut).SetActive(true);
  game.Tap(kOut);
  Get<AirBase>().AttackAnim();
  EXPECT_FALSE(game.TweenOf(kAnim, TweenKind::Animation));
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_THAT(game.Warnings(), IsEmpty());

  game.Tap("Panel/Hint");
  EXPECT_EQ(game.Text("Panel/Panel/Label"), "");
}

TEST_F(AirBaseTest, AnAnswerMayFindTheWindowClosed) {
  const AirSupportRef scout = Own(kScout);
  // Exactly the price of the upgrade, so the tap sends the request with nothing to confirm.
  SetItem(ITEM_ID::MONEY, 300);
  HoldAnswers();
  OpenAirBase();
  game.Tap(kUpgrade);
  game.Tap("Panel/WindowBg/Close");
  // The answer arrives after the window has closed; it must still raise the plane's level, without
  // bringing the window back.
  HoldAnswers(false);
  EXPECT_EQ(scout->Level, 2);
  EXPECT_FALSE(game.IsOpen(UI_AIRBASE));
}

}  // namespace

}  // namespace drossmere::headless
