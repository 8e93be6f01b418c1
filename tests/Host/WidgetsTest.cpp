/*
 * Drives the widgets of one probe screen with simulated taps, typing and passing time, then checks
 * both what is displayed and what the screen's callbacks were told. Callbacks write short notes to
 * the probe, and TakeEvents hands over those gathered since it was last called, so each check
 * covers the steps just before it. Queued fills, tweens and countdowns progress as the game is
 * stepped, waited on or settled, which is why their results are read after such a call. Several
 * tests keep their own model of a grid and compare it with the tree after each frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Config/Globals.h"
#include "Config/Rows.h"
#include "headless/engine/Markup.h"
#include "host/ChangeItemInfo.h"
#include "host/ResourceManager.h"
#include "host/Tween.h"
#include "tests/Host/ProbeTest.h"

namespace drossmere::headless {

namespace {

class WidgetsTest : public ProbeTest {
 protected:
  WidgetsTest() { OpenProbe(); }

  // Binds in the order Hidden, B, A, while the first notifications are expected as A, then B; the
  // order of binding must not decide the order of the calls.
  void ListenToBoxes() {
    for (const char* box : {"Hidden", "B", "A"}) {
      probe.Find<Checkbox>(box).OnChange(probe.Callback(&Probe::OnCheck, box));
    }
  }

  // Fills a grid with two rows a frame, named after the batch and index, such as "rank0", and
  // notes "rank done" at the end. The naming callback keeps a view of the batch name, not a copy,
  // so the caller's string has to outlive the fill; string literals do.
  void QueueRows(std::string_view batch, std::string_view grid, std::size_t count) {
    const auto name = [batch](Object row, std::size_t index) { row.SetName(Join(batch, index)); };
    Util::InstantiateQueueItem(batch, count, probe.Find("Cell"), 2, probe.Find<Grid>(grid), name,
                               probe.Callback(&Probe::Note, Join(batch, " done")));
  }
};

TEST_F(WidgetsTest, CheckboxesNotifyOnceWhenTheyFirstShowAndThenOnChange) {
  // The fixture has already opened the screen, and its boxes notify when they first show.
  // Reopening it gives the listeners a chance to be bound before that moment.
  GameUI::closeUI(PROBE);
  GameUI::openUI(PROBE);
  ListenToBoxes();
  game.Settle();
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("hide", "start", "A on", "B off", "show"));
  EXPECT_TRUE(game.IsShown("PageA"));

  game.Tap("A");
  game.Tap("B");
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("A off", "B on"));
  EXPECT_FALSE(game.IsShown("PageA"));

  // Shown twice with a pause between, the box still notifies once: the first showing counts, the
  // second doesn't.
  for (const bool shown : {true, false, true}) {
    probe.Find("Hidden").SetActive(shown);
    game.Settle();
  }
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("Hidden off"));
  EXPECT_THROW(game.Tap("Look"), CommandError);
}

TEST_F(WidgetsTest, ARadioGroupKeepsOneBoxCheckedWhenTheOldOneTakesItsPlaceBack) {
  const auto old = probe.Find<Checkbox>("A");
  // Runs inside the change that B's tap began, when A is told that it is off, and checks A again
  // from there. The group must end with A on and B off, not with both on.
  old.OnChange([old](bool) { old.SetChecked(true); });
  game.Tap("B");
  EXPECT_TRUE(game.IsChecked("A"));
  EXPECT_FALSE(game.IsChecked("B"));
}

TEST_F(WidgetsTest, AGuardIsAskedForTapsOnly) {
  const auto box = probe.Find<Checkbox>("B");
  // Refuses whatever is asked, so the tap changes nothing, while SetChecked from code goes through
  // without asking.
  box.SetLuaConditions([](bool) { return false; });
  game.Tap(box);
  EXPECT_FALSE(box.IsChecked());
  box.SetChecked(true);
  EXPECT_TRUE(box.IsChecked());
}

TEST_F(WidgetsTest, AReleaseReachesAHiddenControlButAClickDoesNot) {
  const auto button = probe.Find<Button>("Button");
  probe.BindClick(button, &Probe::Note, "click");
  LuaUIEventListener::onPress(button, probe.Callback(&Probe::OnCheck, "press"));
  game.Tap(button);
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("press on", "press off", "click"));
  EXPECT_THROW(game.Tap("Button/Inner"), CommandError);

  button.SetButtonEnable(false);
  EXPECT_THROW(game.Tap(button), CommandError);
  button.SetButtonEnable(true);

  // Set before the hold because Hold itself lets the time pass: the button disappears 0.1 seconds
  // into a press of 0.5. The release is still reported, so a screen that began something on press
  // can end it, but no click follows.
  addTimeCallBack(0.1, [button] { button.SetActive(false); });
  game.Hold(button, 0.5);
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("press on", "press off"));
}

TEST_F(WidgetsTest, AFieldLimitsCharactersNotBytesAndMayRefuse) {
  const auto field = probe.Find<Input>("Input");
  field.SetMaxChars(3);
  field.OnInput(probe.Callback(&Probe::Note));
  // Four characters in ten bytes. The limit of three keeps "a指挥", which is seven bytes, so a limit
  // on bytes would have cut the text elsewhere.
  game.Type(field, "a指挥官");
  // Bound after the first text, which it would have refused too. A refused text leaves the field
  // as it was and raises no input event.
  field.OnCheck([] { return false; });
  game.Type(field, "no");
  EXPECT_EQ(field.GetText(), "a指挥");
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("a指挥"));
}

TEST_F(WidgetsTest, StrayBytesCountAsCharactersOfTheirOwn) {
  const auto field = probe.Find<Input>("Input");
  field.SetMaxChars(3);
  game.Type(field, std::string(40, '\x80'));
  EXPECT_EQ(field.GetText(), std::string(3, '\x80'));
  // A cut sequence and a lead byte without its continuation are one character each.
  game.Type(field,
            "\xE6\x8C"
            "a\xF0");
  EXPECT_EQ(field.GetText(),
            "\xE6\x8C"
            "a");
  // The first three bytes form one whole character, and the lone lead byte at the end is the
  // second.
  EXPECT_EQ(CountCharacters("\xE6\x8C\xA5\xC3"), 2);
}

TEST_F(WidgetsTest, ALabelKeepsItsTemplate) {
  const auto label = probe.Find<Label>("Label");
  label.SetLabelText("other");
  // The value "{1}" comes out as it went in, so inserted values aren't searched for placeholders
  // again. The template also survives SetLabelText, which replaced the displayed text just before.
  label.SetLabel("{1}", 2.5);
  EXPECT_EQ(game.Text("Label"), "{1} and 2.5");
}

// A character is half the font size wide and a line is the font size high: "abcd" over "ab" at 24
// gives 4 * 12 = 48 by 2 * 24 = 48. Colour marks take no room, an empty line between two others
// counts as a line, and an empty text measures nothing.
TEST_F(WidgetsTest, ALabelIsMeasuredInItsFontSizeWithinItsLineLimit) {
  struct Case {
    const char* text;
    double fontSize;  ///< 1 leaves the label at the host's own size, 24.
    double width;     ///< 0 for no limit.
    int lines;
    Vector3 size;
  };
  for (const Case& c : {
           Case{"abcd\nab", 1, 0, 0, {48, 48}},
           Case{"[ff0000]abcd[-]", 20, 0, 0, {40, 20}},
           Case{"", 30, 0, 0, {0, 0}},
           Case{"ab\n\nc", 30, 0, 0, {30, 90}},
           // Limits stay once set.
           Case{"abcdefghij", 1, 50, 9, {48, 72}},  // four characters fit a line
           Case{"abcdefghij", 1, 50, 1, {48, 24}},
       }) {
    SCOPED_TRACE(c.text);
    const auto label = probe.Find<Label>("Label");
    label.SetLabelText(c.text);
    // Called for each case because they share one label. After the 30 of the case before, a 1 has
    // to bring back 24, as the height of 72 for three lines shows.
    SetFontSize(label, c.fontSize);
    // A width of 0 skips the call, so it can't lift an earlier limit; the cases without one have
    // to come first.
    if (c.width > 0) label.SetLineLimit(c.width, c.lines);
    EXPECT_EQ(label.GetLabelSize(), c.size);
  }
}

TEST_F(WidgetsTest, GridsSortByBytesAndGiveHiddenRowsNoPlace) {
  const auto grid = probe.Find<Grid>("Scroll/Grid");
  for (const char* name : {"Tech9", "Tech10", "Tech5"}) AddRow(grid, probe.Find("Cell"), name);
  grid.Reposition();
  EXPECT_THAT(game.Rows("Scroll/Grid"), ElementsAre("Tech9", "Tech10", "Tech5"));

  // Names compare byte by byte, so "Tech10" comes before "Tech5" and "Tech9", as '1' is below '5'.
  // With Tech5 hidden, Tech9 takes the second place, at x = 10.
  grid.SetSorted(true);
  grid.FindChild("Tech5").SetActive(false);
  grid.Reposition();
  EXPECT_THAT(game.Rows("Scroll/Grid"), ElementsAre("Tech10", "Tech9"));
  EXPECT_EQ(game.LookOf("Scroll/Grid/Tech9").position.x, 10);
  // Now the hidden Tech5 keeps its place between the other two, which moves Tech9 to the third, at
  // x = 20.
  grid.SetHideInactive(false);
  grid.Reposition();
  EXPECT_EQ(game.LookOf("Scroll/Grid/Tech9").position.x, 20);

  // Two of the three rows are active here. A fit of 1 leaves the panel scrolling and a fit of 2
  // stops it.
  for (const int fit : {1, 2}) {
    Util::ClosePanelSlide(fit, grid, probe.Find<ScrollPanel>("Scroll"));
    EXPECT_EQ(game.Widget<ScrollState>("Scroll").scrolls, fit == 1);
  }
}

TEST_F(WidgetsTest, AQueuedFillReplacesOnlyItsOwnRowsInItsOwnGrid) {
  QueueRows("rank", "Scroll/Grid", 5);
  QueueRows("rank", "OtherGrid", 3);
  QueueRows("head", "Scroll/Grid", 1);
  // One frame gives each fill its two rows: rank0 and rank1, and head0 from the batch that has
  // just one.
  game.Step();
  EXPECT_THAT(game.Rows("Scroll/Grid"), ElementsAre("rank0", "rank1", "head0"));

  // The same batch name in the same grid drops the earlier fill, both the rows it has made and
  // those still to come. The head batch and the rank batch of the other grid are left alone. The
  // dropped fill doesn't report either, so four queued fills give three "done" notes.
  QueueRows("rank", "Scroll/Grid", 1);
  game.Settle();
  EXPECT_THAT(game.Rows("Scroll/Grid"), ElementsAre("head0", "rank0"));
  EXPECT_THAT(game.Rows("OtherGrid"), ElementsAre("rank0", "rank1", "rank2"));
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("head done", "rank done", "rank done"));
}

// A row goes to its place as it arrives, from either end and after the rows of its name, and the
// positions read between frames are those of a grid laid out whole: in the first fill as a screen
// reads them, in the second from outside.
TEST_F(WidgetsTest, AQueuedFillInASortedGridIsInOrderAndLaidOutOnEveryFrame) {
  struct Row {
    std::string name;
    std::string tag;  ///< Tells apart rows of one name.
    Object object;
  };
  const auto grid = probe.Find<Grid>("Scroll/Grid");
  grid.SetSorted(true);
  // The expected content of the grid, kept beside it; the naming callback adds each new row here
  // as it arrives.
  std::vector<Row> rows;
  for (const char* name : {"q", "m", "g"}) {  // Not yet in order.
    const Object row = AddRow(grid, probe.Find("Cell"), name);
    row.FindChild<Label>("Number").SetLabelText(name);
    rows.push_back({name, name, row});
  }
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"f", "m", "e", "c", "e", "a"}, {"p", "x", "g", "z", "a", "x"}}) {
    // True for the first fill, when just q, m and g are present, and false for the second, which
    // starts with nine rows.
    const bool inGame = rows.size() == 3;
    // Saved now because rows grows while the fill runs. Added to the index it keeps tags apart
    // across both fills: the first row "f" gets "f3", and the second fill starts with "p9".
    const std::size_t before = rows.size();
    Util::InstantiateQueueItem(inGame ? "first" : "second", names.size(), probe.Find("Cell"), 2,
                               grid, [&](Object row, std::size_t index) {
                                 const std::string tag = Join(names[index], before + index);
                                 row.SetName(names[index]);
                                 row.FindChild<Label>("Number").SetLabelText(tag);
                                 rows.push_back({names[index], tag, row});
                               });
    for (std::size_t arrived = 2; arrived <= names.size(); arrived += 2) {
      game.Step();
      // New rows were appended to the model, so a stable sort puts them behind older rows of their
      // name, which is the order the grid must show.
      std::stable_sort(rows.begin(), rows.end(),
                       [](const Row& left, const Row& right) { return left.name < right.name; });
      std::vector<std::string> tags;
      for (const Row& row : rows) tags.push_back(row.tag);
      ASSERT_THAT(game.Column("Scroll/Grid", "Number"), testing::ElementsAreArray(tags));
      for (std::size_t place = 0; place < rows.size(); ++place) {
        const Row& row = rows[place];
        const auto sameName = [&row](const Row& other) { return other.name == row.name; };
        // Counts the rows of this name up to and including this place, which gives the number for
        // the path: the later of two "x" rows is read as "x[2]".
        const auto nth = std::count_if(
            rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(place) + 1, sameName);
        const double x =
            inGame ? row.object.GetLocalPosition().x
                   : game.LookOf(Join("Scroll/Grid/", row.name, "[", nth, "]")).position.x;
        // Cells are 10 apart, so the row at place 3 has to be at 30 on this very frame, not just
        // once the fill is over.
        EXPECT_EQ(x, 10.0 * static_cast<double>(place)) << row.tag;
      }
    }
  }
}

// Rows that land mid-grid go after the rows of their name however the grid changes between frames:
// rows destroyed, a row added from outside, one of each, a second batch, the batch queued again,
// the grid hidden.
TEST_F(WidgetsTest, AQueuedFillKeepsItsPlacesWhenTheGridChangesBetweenFrames) {
  struct Row {
    std::string name;
    std::string tag;
    Object object;
  };
  enum class Change { kNone, kDestroy, kForeign, kSwap, kSecondBatch, kRefill, kHidden };
  for (const Change change : {Change::kNone, Change::kDestroy, Change::kForeign, Change::kSwap,
                              Change::kSecondBatch, Change::kRefill, Change::kHidden}) {
    SCOPED_TRACE(static_cast<int>(change));
    const auto grid = probe.Find<Grid>("Scroll/Grid");
    // The cases share one screen, so each has to clear the rows of the one before and set the
    // panel's visibility again.
    grid.ClearChildren();
    grid.SetSorted(true);
    probe.Find("Scroll").SetActive(change != Change::kHidden);
    std::vector<Row> rows;
    // Goes up with each row, whoever adds it, so rows of one name still have different tags.
    int made = 0;
    const auto add = [&](Object row, const std::string& name) {
      const std::string tag = Join(name, "#", made++);
      row.SetName(name);
      row.FindChild<Label>("Number").SetLabelText(tag);
      rows.push_back({name, tag, row});
    };
    for (const char* name : {"d", "b", "c1"}) add(AddRow(grid, probe.Find("Cell")), name);
    // "a…" and "c…" in turns, with names met twice, so that half land in the middle.
    const auto queue = [&](std::string_view batch, std::vector<std::string> names) {
      Util::InstantiateQueueItem(
          batch, names.size(), probe.Find("Cell"), 2, grid,
          [&add, names](Object row, std::size_t index) { add(row, names[index]); });
    };
    const std::vector<std::string> names{"a1", "c0", "a2", "c1", "a2", "c2", "a3", "c2", "a4"};
    queue("fill", names);
    // Seven frames cover the longest case: two before the change, then five for the nine names of
    // "fill" queued again, at two a frame.
    for (int frame = 0; frame < 7; ++frame) {
      game.Step();
      // Four rows have arrived by now: a1, c0, a2 and c1. The next is another "a2", so each change
      // strikes just before a row that has to go mid-grid.
      if (frame == 1) {
        switch (change) {
          case Change::kDestroy:  // The row that the next one goes after, and the first.
            grid.FindChild("a2").DestroyImmediate();
            grid.FindChild("a1").DestroyImmediate();
            break;
          case Change::kForeign:
            add(AddRow(grid, probe.Find("Cell")), "a2");
            grid.Reposition();  // As a screen that adds a row lays its grid out.
            break;
          // The number of rows is the same before and after, so a remembered place can't be judged
          // by the count alone.
          case Change::kSwap:  // As many rows, but not those the next one goes between.
            grid.FindChild("b").DestroyImmediate();
            add(AddRow(grid, probe.Find("Cell")), "e");
            grid.Reposition();
            break;
          case Change::kSecondBatch:
            queue("more", {"a2", "c1", "b", "a0", "c3"});
            break;
          case Change::kRefill:
            queue("fill", names);
            break;
          default:
            break;
        }
      }
      // Handles of destroyed rows test false. This also removes the rows of a batch that was
      // queued again, which no line of this test destroys itself.
      std::erase_if(rows, [](const Row& row) { return !row.object; });
      std::stable_sort(rows.begin(), rows.end(),
                       [](const Row& left, const Row& right) { return left.name < right.name; });
      std::vector<std::string> tags;
      for (const Row& row : rows) tags.push_back(row.tag);
      std::vector<std::string>
          shown;  // Read from the tree, which a hidden grid keeps in order too.
      for (const Object row : Host().tree.Children(grid)) {
        shown.push_back(Host().tree.Widget<LabelState>(row.FindChild("Number"))->text);
      }
      ASSERT_THAT(shown, testing::ElementsAreArray(tags)) << "frame " << frame;
    }
    // Lets remaining work finish while add and rows, which the fill's callback refers to, still
    // exist.
    game.Settle();
  }
}

// A row's per-frame hook waits while its page is hidden, and runs on the frame it shows, in the
// order of binding among the hooks that kept running.
TEST_F(WidgetsTest, AHiddenRowsUpdateRunsOnceItsPageShows) {
  struct Ticker final : Component {
    // Holds the log by reference, so both tickers write to one list and their order within a frame
    // can be read from it.
    Ticker(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Update() override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
  };
  std::vector<std::string> log;
  LuaManager::AddComponent(std::make_shared<Ticker>(log, "hidden"),
                           AddRow(probe.Find("PageA"), probe.Find("Cell")));
  LuaManager::AddComponent(std::make_shared<Ticker>(log, "shown"),
                           AddRow(probe.Find<Grid>("OtherGrid"), probe.Find("Cell")));
  // Checking B hides PageA and with it the first ticker's row. The log is cleared after some
  // frames so that what ran before doesn't count.
  game.Tap("B");
  game.Step(3);
  log.clear();
  game.Step(3);
  EXPECT_THAT(log, ElementsAre("shown", "shown", "shown"));

  log.clear();
  probe.Find("PageA").SetActive(true);
  game.Step();
  // "hidden" was bound first and so runs first again; it doesn't go to the end for having paused.
  EXPECT_THAT(log, ElementsAre("hidden", "shown"));
}

TEST_F(WidgetsTest, TweensWaitEaseTurnAndReplaceTheirKind) {
  const Object button = probe.Find("Button");
  Util::TweenPositionBegin(button, 1, {500, 0}).OnFinished(probe.Callback(&Probe::Note, "old"));
  // Replaces the position tween started above, whose "old" note must not appear. The alpha tween
  // below is of another kind and runs beside it.
  Util::TweenPositionBegin(button, 1, {100, 0})
      .SetDelay(1)
      .SetTweenMethod(TweenMethod::EaseIn)
      .OnFinished(probe.Callback(&Probe::Note, "new"));
  Util::UtilTweenAlpha(button, 1, 0).SetTweenStyle(TweenStyle::PingPong);

  // After the delay of 1 second the move is half way, and easing in makes that 0.5 * 0.5 * 100 =
  // 25. The alpha has reached 0 and is half way back, at 0.5.
  game.Wait(1.5);
  EXPECT_DOUBLE_EQ(button.GetLocalPosition().x, 25);
  EXPECT_DOUBLE_EQ(game.LookOf("Button").color.a, 0.5);
  game.Wait(0.5);
  EXPECT_EQ(button.GetLocalPosition().x, 100);
  EXPECT_EQ(game.LookOf("Button").color.a, 1);
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("new"));
}

TEST_F(WidgetsTest, OnlyGameTimeFollowsTheGameSpeed) {
  Host().clock.gameSpeed = 4;
  addTimeCallBack(1, probe.Callback(&Probe::Note, "real"));
  addGameTimeCallBack(2, probe.Callback(&Probe::Note, "game"));
  // Half a second at speed 4 is two seconds of game time, enough for the second timer, while the
  // first still has half a second to go.
  game.Wait(0.5);
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("game"));
  game.Wait(0.5);
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("real"));
}

TEST_F(WidgetsTest, CountdownsRunUntilReboundOrCleared) {
  const TimeCallBack first;
  const TimeCallBack second;
  first.Start(100);
  second.Start(4);
  Util::SetCountDown(probe.Find("Label"), first);
  // Takes the label over from the first countdown; with 100 seconds the label would read
  // differently below.
  Util::SetCountDown(probe.Find("Label"), second, COUNT_DOWN_TYPE::CHAR, "over");
  Util::SetCountDown(probe.Find("Bar"), second);
  game.Wait(1);
  EXPECT_EQ(game.Text("Label"), "3s");
  // The bar displays the share that has passed: 1 of 4 seconds is 0.25. Once cleared it stays
  // there, while the label runs on with the same countdown.
  EXPECT_DOUBLE_EQ(game.Fill("Bar"), 0.25);

  Util::ClearCountDown(probe.Find("Bar"));
  game.Wait(3);
  EXPECT_EQ(game.Text("Label"), "over");
  EXPECT_DOUBLE_EQ(game.Fill("Bar"), 0.25);
}

TEST_F(WidgetsTest, EachCountdownGoesOnWhenAnotherIsClearedOrEndsWithItsObject) {
  const TimeCallBack countdown;
  countdown.Start(100);
  std::vector<Label> labels;
  for (int label = 0; label < 5; ++label) {
    labels.push_back(ResourceManager::InstantiateLabel(probe.Find("OtherGrid")));
    Util::SetCountDown(labels.back(), countdown, COUNT_DOWN_TYPE::CHAR);
  }
  Util::ClearCountDown(labels[1]);
  labels[1].SetLabelText("cleared");
  labels[3].DestroyImmediate();
  const Label fresh = ResourceManager::InstantiateLabel(probe.Find("OtherGrid"));
  // The new label must really have the destroyed one's slot, or the test wouldn't show that the
  // old countdown leaves the newcomer alone.
  ASSERT_EQ(fresh.GetId().slot, labels[3].GetId().slot);
  fresh.SetLabelText("fresh");
  Util::SetCountDown(labels[0], countdown, COUNT_DOWN_TYPE::FULL_CHAR);  // In place of its own.

  game.Wait(1);
  // After a second 99 are left, or 1m 39s. The first label has the full form because its second
  // binding replaced the first.
  EXPECT_THAT(game.Column("OtherGrid", ""),
              ElementsAre("0h 1m 39s", "cleared", "1m 39s", "1m 39s", "fresh"));
}

TEST_F(WidgetsTest, LabelsFollowValuesAndAmounts) {
  const BoundValue value;
  Util::ValueAddLabel(value, probe.Find<Label>("Badge/Label"));
  EXPECT_FALSE(game.IsShown("Badge"));
  value.Set(3);
  EXPECT_TRUE(game.IsShown("Badge"));
  // The first binding hides the badge at zero and this one displays the zero. Were both still
  // bound, the badge would disappear on the next Set.
  Util::ValueAddLabel(value, probe.Find<Label>("Badge/Label"), VALUE_TYPE::NORMAL);
  value.Set(0);
  EXPECT_TRUE(game.IsShown("Badge"));
  EXPECT_EQ(game.Text("Badge/Label"), "0");

  SetItem(ITEM_ID::GOLD, 30);
  ChangeItemInfo::Add(ITEM_ID::GOLD, probe.Find<Label>("Label"), VALUE_TYPE::ITEM_COLOR, 30);
  EXPECT_EQ(game.Text("Label"), "30");
  // No further call on the label is needed: the change of the amount turns it red, as 29 no longer
  // covers the 30.
  SetItem(ITEM_ID::GOLD, 29);
  EXPECT_EQ(game.Text("Label"), "[ff0000]30");
}

}  // namespace

}  // namespace drossmere::headless
