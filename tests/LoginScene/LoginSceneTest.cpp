/*
 * Follows a player from the start screen through login or registration, the choice of a commander
 * and the story into the world. The tests type and tap as a player would, then compare the
 * requests to the host, the windows that open and what the device has stored. Two key stores of
 * the device matter here, a public and a protected one, since the password has to move from the
 * first to the second.
 */
#include "UI/LoginScene/StoredAccount.h"
#include "headless/services/Device.h"
#include "headless/state/Settings.h"
#include "host/tables/Intro.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using testing::Pair;

constexpr const char* kStart = "RightBottom/Panel/Start";

class LoginSceneTest : public GameTest {
 protected:
  // In this scenario the player has no commander yet, which is why starting leads to
  // CREATE_PLAYER.
  LoginSceneTest() : GameTest("new") {}

  std::string Focused() const { return Host().tree.PathOf(Host().windows.focus); }

  /// Which heads of the picker are checked, as in "-x--".
  std::string CheckedHeads() const {
    std::string marks;
    // Heads are numbered from 1 and the marks follow that order. With no heads the result is an
    // empty string.
    for (std::size_t i = 1; i <= game.Rows("Panel/Grid").size(); ++i) {
      marks += game.IsChecked(Join("Panel/Grid/Head[", i, "]")) ? 'x' : '-';
    }
    return marks;
  }

  Device& device = Store<Device>();
};

TEST_F(LoginSceneTest, AReleaseBuildStartsWithTheDeviceAndDrawsNoOverlay) {
  // Both values are stored, yet the request carries two empty strings: without the overlay they
  // are not used.
  device.publicData = {{"__TempUID", "tester"}, {"__TempIP", "10.0.0.1"}};
  game.Show(LOGIN);
  EXPECT_FALSE(game.IsShown("GUI"));
  game.Tap(kStart);
  EXPECT_THAT(game.Requests(), ElementsAre("Start(\"\", \"\", true)"));
  EXPECT_TRUE(game.IsOpen(CREATE_PLAYER));
}

TEST_F(LoginSceneTest, ADevelopersBuildStartsWithWhatTheOverlayHoldsAndRemembersIt) {
  // The overlay is drawn while this setting is off, and it needs the settling below before its
  // fields can be typed into.
  Store<Settings>().enableConfig = false;
  game.Settle();
  game.Type("GUI/ip", "localhost");
  game.Tap(kStart);
  // An address alone is not enough to start; nothing is sent until the next steps complete the
  // overlay.
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Type("GUI/uid", "tester");
  game.Tap("GUI/使用设备ID登录");
  game.Tap(kStart);
  EXPECT_THAT(game.Requests(), ElementsAre("Start(\"localhost\", \"tester\", true)"));
  EXPECT_THAT(device.publicData,
              ElementsAre(Pair("__TempIP", "localhost"), Pair("__TempUID", "tester")));

  // Showing the window again reads the store, so the field takes the stored value over the one
  // typed before.
  device.publicData["__TempUID"] = "other";
  game.Show(LOGIN);
  EXPECT_EQ(game.Widget<InputState>("GUI/uid").text, "other");
}

TEST_F(LoginSceneTest, ClearingTheAccountRemovesThePasswordFromBothStores) {
  Store<Settings>().enableConfig = false;
  device.publicData = {{"__UserName", "ada"}, {"__Password", "old"}};
  device.protectedData = {{"__Password", "new"}};
  game.Settle();
  game.Tap("GUI/清空帐号");
  EXPECT_THAT(device.publicData, IsEmpty());
  EXPECT_THAT(device.protectedData, IsEmpty());
}

TEST_F(LoginSceneTest, APlainPasswordLeavesOnlyOnceItIsProtected) {
  device.publicData = {{"__UserName", "ada"}, {"__Password", "secret"}};
  // First the device refuses the protected write, then it accepts it, and the third time the plain
  // copy is already gone, so the field must be filled from the protected store.
  for (const bool refused : {true, false, false}) {
    device.refusesProtectedWrites = refused;
    game.Show(LOGINUI);
    EXPECT_EQ(game.Widget<InputState>("Login/Input1").text, "ada");
    EXPECT_EQ(game.Widget<InputState>("Login/Input2").text, "secret");
    EXPECT_TRUE(game.Widget<InputState>("Login/Input2").password);
    // The plain copy may go only after the protected write has succeeded, or a refusal would lose
    // the password for good.
    EXPECT_EQ(device.publicData.contains("__Password"), refused);
    EXPECT_EQ(device.protectedData.contains("__Password"), !refused);
  }
}

TEST_F(LoginSceneTest, LoginAsksForEachFieldInTurnAndLeadsACommanderIntoTheWorld) {
  // A player with a name already has a commander, so the login leads to the city and not to
  // CREATE_PLAYER.
  player.Name = "Ada";
  game.Tap("Center/Panel/Button1");
  // Each round presses the button with this field still empty, expects the focus on it and then
  // fills it, so the next round stops at the following field.
  for (const char* field : {"Login/Input1", "Login/Input2"}) {
    game.Tap("Login/Center/Button");
    EXPECT_EQ(Focused(), Join("LOGINUI/", field));
    game.Type(field, "word");
  }
  EXPECT_THAT(game.Prompts(), ElementsAre("64", "65"));
  game.Tap("Login/Center/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("Login(\"word\")"));
  EXPECT_TRUE(game.IsOpen(CITY_MAIN));
}

TEST_F(LoginSceneTest, RegistrationChecksItsFieldsInOrder) {
  // Each case passes the checks of those before it. An empty password and an empty repetition
  // share prompt 65 and differ by the focus; a repetition that does not match gives 66.
  const struct {
    Strings typed;
    const char* prompt;
    int focus;
  } cases[]{{{"", "", ""}, "64", 1},
            {{"ada", "", "pw"}, "65", 2},
            {{"ada", "pw", ""}, "65", 3},
            {{"ada", "pw", "wp"}, "66", 3}};
  game.Tap("Center/Panel/Button2");
  for (const auto& [typed, prompt, focus] : cases) {
    // The fields are filled from the third to the first, so a focus on field 2 or 3 cannot be left
    // over from the typing.
    for (const std::size_t i : {2U, 1U, 0U})
      game.Type(Join("Register/Center/Input", i + 1), typed[i]);
    game.Tap("Register/Center/Button");
    EXPECT_THAT(game.Prompts(), ElementsAre(prompt));
    EXPECT_EQ(Focused(), Join("REGISTERUI/Register/Center/Input", focus));
  }
  game.Type("Register/Center/Input3", "pw");
  game.Tap("Register/Center/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("Register(\"ada\")"));
  // Registering stores the password straight in the protected store, with no plain copy on the
  // way.
  EXPECT_THAT(device.protectedData, ElementsAre(Pair("__Password", "pw")));
  EXPECT_FALSE(device.publicData.contains("__Password"));
}

TEST_F(LoginSceneTest, TheArrowsWalkTheHeadsRoundAndRound) {
  game.Show(CREATE_PLAYER);
  // No head is chosen at first, so Left begins with the last of the four. Right from the fourth
  // goes on to the first, and Left from there returns to the fourth.
  const std::pair<const char*, const char*> steps[]{
      {"Left", "---x"}, {"Left", "--x-"}, {"Right", "---x"}, {"Right", "x---"}, {"Left", "---x"}};
  for (const auto& [arrow, checked] : steps) {
    game.Tap(Join("Panel/", arrow));
    EXPECT_EQ(CheckedHeads(), checked);
  }
  // Heads change their size over a short time, so the scales are read after it has passed.
  game.Wait(0.3);
  EXPECT_EQ(game.LookOf("Panel/Grid/Head[1]").scale.x, 0.8);
  EXPECT_EQ(game.LookOf("Panel/Grid/Head[4]").scale.x, 0.9);

  // With no heads there is nothing to step to, and the arrows must not divide by or index into an
  // empty list.
  Table<HeadRow>().Clear();
  game.Show(CREATE_PLAYER);
  game.Tap("Panel/Left");
  game.Tap("Panel/Right");
  EXPECT_EQ(CheckedHeads(), "");
}

TEST_F(LoginSceneTest, ACommanderNeedsANameThenAHeadAndWaitsUnderTheLoadingMark) {
  // Adds a fifth head whose id differs from its position, to show which of the two the request
  // carries.
  EditRow<HeadRow>(42);
  game.Show(CREATE_PLAYER);
  game.Tap("Panel/Ok");
  game.Type("Panel/Input", "Bartholomew");
  game.Tap("Panel/Ok");
  // The two presses, without a name and then without a head, raise one prompt between them, and
  // neither reaches the host.
  EXPECT_THAT(game.Prompts(), ElementsAre("81"));
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap("Panel/Grid/Head[5]");
  game.Type("Panel/Input", "Brannock");
  HoldAnswers();
  game.Tap("Panel/Ok");
  // While the answer is held back, the loading mark leaves no control to press, so the request
  // cannot be sent twice.
  EXPECT_THAT(game.Controls(), IsEmpty());
  HoldAnswers(false);
  // The host turned the name down, and the window must be usable again with the same head still
  // chosen.
  EXPECT_THAT(game.Prompts(), ElementsAre("82"));

  // Eleven letters, of which the field keeps ten: the request below carries Bartholome.
  game.Type("Panel/Input", "Bartholomew");
  game.Tap("Panel/Ok");
  EXPECT_THAT(game.Requests(),
              ElementsAre("CreatePlayer(\"Brannock\", 42)", "CreatePlayer(\"Bartholome\", 42)"));
  EXPECT_TRUE(game.IsOpen(UI_STORY));
}

TEST_F(LoginSceneTest, StoryPagesTurnOnlyOnceShownAndTheEndEntersTheWorldOnce) {
  using enum StoryRow::Ending;
  Table<StoryRow>().Clear();
  // Each entry is a page, a time in seconds and an ending. Page 1 has two frames, of 1 and 2
  // seconds, and page 2 takes 5, so the slow frame of page 1 ends while page 2 is still appearing.
  const std::tuple<int, double, StoryRow::Ending> frames[]{
      {1, 1, Page}, {1, 2, Page}, {2, 5, Page}, {3, 1, Page}, {4, 1, Story}};
  for (int id = 0; const auto& [page, time, ending] : frames) {
    StoryRow& row = EditRow<StoryRow>(++id);
    row.Page = page;
    row.Text = "Hi";
    row.EndPosition = {10, 20};
    row.Time = time;
    row.Type = ending;
  }
  game.Show(UI_STORY);
  // This tap comes before the first page is shown and must not turn it, which the empty list of
  // platform calls confirms a second later.
  game.Tap("Panel");
  game.Wait(1);
  EXPECT_EQ(game.LookOf("Panel/Parent/Text").position, Vector3(10, 20, -10));
  EXPECT_EQ(game.LookOf("Panel/Parent/Text/Back").scale, Vector3(24 + 16, 24 + 8, 1));
  EXPECT_THAT(game.PlatformCalls(), IsEmpty());

  game.Tap("Panel");
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("Panel/Arrow")) << "the first page's slow frame ended the second";
  for (int page = 2; page <= 3; ++page) {
    game.Wait(5);
    game.Tap("Panel");
  }
  game.Wait(1);
  // Keeps a copy of the handler, so that the second click arrives even if the first has already
  // taken the panel away.
  const auto click = Host().tree.Find(game.Find("Panel"))->Attached().click;
  click();
  click();
  // An event marks the turning of each of the first three pages; the last one enters the world
  // instead, a single time for both clicks.
  EXPECT_THAT(game.PlatformCalls(),
              ElementsAre("OnEvent(STORY1)", "OnEvent(STORY2)", "OnEvent(STORY3)"));
  EXPECT_THAT(game.Scenes(), ElementsAre("EnterWorld()"));
}

}  // namespace

}  // namespace drossmere::headless
