/*
 * Checks how the guide window draws a step, what it leaves clickable and which step receives the
 * clicks. Draw hands the window a row, an object to point at and a RecordedStep, which notes each
 * callback in place of acting on it. Tests then tap the real controls and compare the notes, or
 * read the pointer, box and arrow from the scene. The last two tests use the sample guide and the
 * skip rules instead.
 */
#include "LOGIC/Guide/GuideSkip.h"
#include "UI/Guide/Guide.h"
#include "headless/state/City.h"
#include "headless/state/Units.h"
#include "host/Util.h"
#include "host/stores/DataHero.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using enum GuideStepRow::Kind;

constexpr const char* kLine = "Bottom/Panel/Dialog/Text";
constexpr const char* kPointer = "Center/Panel/Point/Point";
constexpr const char* kBox = "Center/Panel/Point/Point/Box";
constexpr const char* kDrag = "Center/Panel/Drag";
constexpr const char* kHead = "CITY_MAIN:PlayerInfo/Panel/Head";

// Notes callbacks in the order they come, so a test can check both the sequence and that an
// earlier step got nothing.
struct RecordedStep final : GuideStepInfo {
  void ClickWindow() override { calls.emplace_back("ClickWindow"); }
  void ClockBox() override { calls.emplace_back("ClockBox"); }
  void PressBox(bool isPressed) override { calls.push_back(Call("PressBox", isPressed)); }

  Strings calls;
};

class GuideTest : public GameTest {
 protected:
  GuideTest() {
    // The three coordinates differ so that a swapped axis shows in the pointer's place. The
    // collider serves as the box when a row has no region.
    target.SetLocalPosition({70, 80, 90});
    target.SetCollider({{1, 2, 3}, {100, 60, 4}});
  }

  std::shared_ptr<RecordedStep> Draw(const GuideStepRow& row, Object pointedAt) {
    auto step = std::make_shared<RecordedStep>();
    Open<Guide>().SetInfo(step, row, pointedAt);
    game.Settle();
    return step;
  }

  // An all-zero region, the default, counts as none given.
  static GuideStepRow Forced(int arrow = 1, int interfaceType = 0, Int4 region = {}) {
    return {ForcedClick, "Tap it", arrow, interfaceType, region};
  }

  const Object target = Util::NewGameObject("Target", Host().windows.RootOf(CITY_MAIN));
};

TEST_F(GuideTest, ClicksGoToThePresentStepAndToNoneBeforeTheFirst) {
  const auto earlier = Draw({.Type = Dialog, .Text = "Hello"}, {});
  // Reopening without SetInfo leaves the window with no step, so the tap below must not reach the
  // one drawn before it closed.
  GameUI::closeUI(UI_GUIDE);
  GameUI::openUI(UI_GUIDE);
  game.Tap("Bottom");
  EXPECT_THAT(earlier->calls, IsEmpty());

  const auto dialog = Draw({.Type = Dialog, .Text = "Hello"}, {});
  game.Tap(Get<Guide>().Root());
  // An Unchanged step takes over the clicks but leaves the picture alone: the line still reads
  // Hello, and the dialog's count stays at one.
  const auto unchanged = Draw({.Type = Unchanged, .Text = "Unseen"}, {});
  game.Tap("Bottom");
  EXPECT_THAT(dialog->calls, ElementsAre("ClickWindow"));
  EXPECT_THAT(unchanged->calls, ElementsAre("ClickWindow"));
  EXPECT_TRUE(game.IsShown(kLine));
  EXPECT_EQ(game.Text(kLine), "Hello");

  // A kind outside the named ones is drawn as a drag.
  Draw({.Type = GuideStepRow::Kind{9}, .Text = "Pull"}, {});
  EXPECT_TRUE(game.IsShown(kDrag));
  EXPECT_FALSE(game.IsShown(kLine));
}

TEST_F(GuideTest, AForcedClickMasksAllButItsBox) {
  // Another window lies open, so that Back would have something to close if the mask let it
  // through.
  GameUI::openUI(UI_EXIT);
  const auto step = Draw(Forced(), target);
  EXPECT_THAT(game.Controls(), ElementsAre(game.Find(kBox)));
  EXPECT_THROW(game.Tap("Bottom"), CommandError);
  EXPECT_THROW(game.Back(), CommandError);
  game.Tap(kBox);
  EXPECT_THAT(step->calls, ElementsAre("PressBox(true)", "PressBox(false)", "ClockBox"));

  // The next step has to lift the mask along with the pointer.
  Draw({.Type = Dialog, .Text = "Well done"}, {});
  EXPECT_FALSE(game.IsShown(kPointer));
  EXPECT_NO_THROW(game.Tap("Bottom"));
}

// With interface type 1 the pointer takes the target's x and z, (70, 90); with type 0 it takes x
// and y, (70, 80). A region wins over the collider, and the box's centre is put at z -10 in either
// case.
TEST_F(GuideTest, TheBoxComesFromTheRegionOrElseTheWidgetsCollider) {
  const struct {
    GuideStepRow row;
    Vector3 pointer, center, size;
  } cases[]{
      {Forced(1, 1, {5, 6, 40, 20}), {70, 90, -5}, {5, 6, -10}, {40, 20, -2}},
      {Forced(1, 0, {5, 6, 40, 20}), {70, 80, 0}, {5, 6, -10}, {40, 20, -2}},
      {Forced(1, 0), {70, 80, 0}, {1, 2, -10}, {100, 60, 4}},
  };
  for (const auto& [row, pointer, center, size] : cases) {
    Draw(row, target);
    const BoxCollider box = game.LookOf(kBox).collider.value_or(BoxCollider{});
    EXPECT_EQ(game.LookOf(kPointer).position, pointer);
    EXPECT_EQ(box.center, center);
    EXPECT_EQ(box.size, size);
  }
}

// The box is 100 x 60, so the side arrows stand 50 + 30 from the middle and the upright ones 30 +
// 25. An unset or unknown direction falls back to the up arrow.
TEST_F(GuideTest, OneArrowStandsBesideTheBoxWithItsTextAwayFromIt) {
  const struct {
    int arrow;
    const char* name;
    Vector3 position;
    int textSide;
  } cases[]{
      {2, "RightArrow", {80, 0}, 1},          {3, "DownArrow", {0, -55}, 0},
      {4, "LeftArrow", {-80, 0}, -1},         {1, "UpArrow", {0, 55}, 0},
      {kInvalidInt32, "UpArrow", {0, 55}, 0}, {5, "UpArrow", {0, 55}, 0},
  };
  for (const auto& [arrow, name, position, textSide] : cases) {
    Draw(Forced(arrow), target);
    ASSERT_THAT(game.Rows(kPointer), ElementsAre("Box", name));
    const Object shown = game.Find(kPointer).FindChild(name);
    const auto text = shown.FindChild<Label>("Tween/Hint/Text");
    const Vector3 size = text.GetLabelSize();
    EXPECT_EQ(shown.GetLocalPosition(), position);
    // The text's near edge keeps 5 from the arrow's middle, and the background reaches 5 past the
    // text on each side.
    EXPECT_EQ(text.GetLocalPosition().x, textSide * (size.x / 2 + 5));
    EXPECT_EQ(shown.FindChild("Tween/Hint/BG").GetLocalScale(),
              Vector3(size.x + 10, size.y + 10, 1));
  }
}

TEST_F(GuideTest, AForcedClickWithNothingToClickIsLoggedAndMasksNothing) {
  // In turn: no object, which even a region does not make up for; an object with neither collider
  // nor region; and interface type 1 without a region, where the target's collider is not used.
  const std::pair<GuideStepRow, Object> cases[]{
      {Forced(1, 0, {0, 0, 9, 9}), Object()},
      {Forced(1, 0), Util::NewGameObject("NoCollider", target)},
      {Forced(1, 1), target},
  };
  for (const auto& [row, pointedAt] : cases) {
    // Sets up a working mask first, so the faulty step has one to remove.
    Draw(Forced(), target);
    Draw(row, pointedAt);
    // Reading the errors also takes them from the journal, which the fixture's destructor expects
    // to find empty.
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("nothing to click")));
    EXPECT_THAT(game.Controls(), Contains(game.Find(kHead)));
  }
}

TEST_F(GuideTest, TheSampleGuideSkipsWhatIsReachedAndLeadsToThePlayerCard) {
  game.Show(UI_GUIDE);
  EXPECT_THAT(game.Controls(), ElementsAre(Get<Guide>().Root(), game.Find("Bottom")));
  game.Tap("Bottom");
  EXPECT_THAT(game.Controls(), Contains(game.Find(kHead)));
  game.Drag(kDrag, 40, 0);
  // After the drag the guide forces a click: the head itself is covered, and only the box over it
  // leads on to the player card.
  EXPECT_THROW(game.Tap(kHead), CommandError);
  game.Tap(kBox);
  EXPECT_FALSE(game.IsOpen(UI_GUIDE));
  EXPECT_TRUE(game.IsOpen(UI_PLAYER_INFO));
}

TEST_F(GuideTest, SkipRulesAreEvaluatedByName) {
  // Owned and making differ so that each rule shows which it counts: 8 soldiers are not reached
  // with 7 owned, even though 3 more are on their way.
  Store<Army>().troops[990000] = {.owned = 7, .making = 3};
  AddBuilding(77);
  const struct {
    const char* rule;
    std::vector<int> arguments;
    std::optional<bool> reached;
  } cases[]{
      {"CheckCreatingSolider", {990000, 3}, true},
      {"CheckCreatingSolider", {990000, 4}, false},
      {"CheckSoliderNumber", {990000, 7}, true},
      {"CheckSoliderNumber", {990000, 8}, false},
      {"CheckHadBuild", {77}, true},
      {"CheckHadBuild", {78}, false},
      {"CheckHadHero", {}, true},
      {"CheckHadBuild", {}, std::nullopt},
      {"CheckNothing", {}, std::nullopt},
  };
  for (const auto& [rule, arguments, reached] : cases) {
    EXPECT_EQ(GuideSkip::Evaluate(rule, arguments), reached) << rule;
  }
  DataHero::Instance().Heros.clear();
  EXPECT_EQ(GuideSkip::Evaluate("CheckHadHero", {}), false);
}

}  // namespace

}  // namespace drossmere::headless
