/*
 * Drives the player card and the windows reached from it by tapping controls by path, and checks
 * both what is drawn and what goes out to the platform, the server and the scene loader. A test
 * typically writes tables, stores or singletons first and then shows the window. Calls, prompts
 * and scenes pile up until a test reads them, so one expectation can cover a whole run of taps.
 * Questions are answered with Yes or No, which makes the order of tap, closing and answer part of
 * what is tested.
 */
#include "headless/services/Device.h"
#include "headless/state/Settings.h"
#include "headless/state/Shell.h"
#include "host/SoundManager.h"
#include "host/stores/AccountInfo.h"
#include "host/stores/ValueAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kAccount = "Panel/Info/Grid/5Account/Label";
constexpr const char* kTime = "Panel/Info/Grid/6Time";
constexpr const char* kLanguages = "Panel/Panel/Grid";

class PlayerCardTest : public GameTest {
 protected:
  AccountInfo& account = AccountInfo::Instance();
};

// Level 5 has a goal of 900, so 40 is shown against it. The top level's goal is invalid and level
// 99 is given none here; both fall back to the player's own 40, and the top level adds (MAX).
TEST_F(PlayerCardTest, ExperienceIsShownAgainstTheLevelsGoalOrElseItself) {
  player.Exp = 40;
  EditRow<ExpRow>(5).exp = 900;
  EditRow<ExpRow>(Common::PLAYER_MAX_LEVEL).exp = kInvalidInt32;
  const std::pair<int, std::string> cases[]{
      {5, "40/900"}, {Common::PLAYER_MAX_LEVEL, "40/40 (MAX)"}, {99, "40/40"}};
  for (const auto& [level, shown] : cases) {
    player.Level = level;
    game.Tap("PlayerInfo/Panel/Head");
    EXPECT_EQ(game.Text("Panel/Info/Grid/3Exp"), "Experience: " + shown);
    // Closes the card so that the next tap on the head opens it afresh with the next level.
    game.Tap("Panel/Bg/Close");
  }
}

TEST_F(PlayerCardTest, ServerTimeIsRefreshedEveryThirtySeconds) {
  // Opening at second 45 shows that the thirty seconds run from the opening: at 45 + 29 = 74 the
  // old minute still stands, and at 45 + 31 = 76 the refresh due at 75 has come.
  game.Wait(45);
  game.Show(UI_PLAYER_INFO);
  game.Wait(29);
  EXPECT_EQ(game.Text(kTime), "Server time: Mar.09, 14:05");
  game.Wait(2);
  EXPECT_EQ(game.Text(kTime), "Server time: Mar.09, 14:06");
}

// Login asks a guest first: No ends there, Yes goes on to the platform. Bind, and Change once
// there is an account, go straight through. That makes two prompts for three platform calls.
TEST_F(PlayerCardTest, OnlyAGuestIsAskedBeforeLoggingIn) {
  account.IsPasser = true;
  game.Show(UI_PLAYER_INFO);
  EXPECT_THAT(game.Text(kAccount), HasSubstr("guest"));
  EXPECT_THAT(game.Rows("Panel/Account"), ElementsAre("Befor"));
  game.Tap("Panel/Account/Befor/Login");
  game.No();
  game.Tap("Panel/Account/Befor/Login");
  game.Yes();
  game.Tap("Panel/Account/Befor/Bind");

  // The test does not reset IsPasser, so this showing passes only if logging in or binding has
  // ended the guest state.
  game.Show(UI_PLAYER_INFO);
  EXPECT_THAT(game.Text(kAccount), HasSubstr(account.Account));
  EXPECT_THAT(game.Rows("Panel/Account"), ElementsAre("After"));
  game.Tap("Panel/Account/After/Change");
  EXPECT_THAT(game.Prompts(), ElementsAre("100006", "100006"));
  EXPECT_THAT(game.PlatformCalls(), ElementsAre("Login()", "Bind()", "Login()"));
}

TEST_F(PlayerCardTest, ShareAndForumUseTheBuildsPages) {
  Settings& settings = Store<Settings>();
  settings.pages.share = "here";
  settings.pages.forum = "there";
  ValueAttribute::Instance().GrowGuideValue.Set(1);
  game.Show(UI_PLAYER_INFO);
  game.Tap("Panel/Account/After/Share");
  // Changed while the card stays open: the second tap gets the other form of Share only if the
  // flag is read at the tap.
  settings.isAppStore = true;
  game.Tap("Panel/Account/After/Share");
  game.Tap("Panel/Buttons/1_Mubiao");
  EXPECT_THAT(game.PlatformCalls(),
              ElementsAre(R"(Share("here", "Quillfen", "", "Join me in Drossmere: here"))",
                          R"(Share("0", "", "", "", "", "", "", ""))", R"(OpenURL("there"))"));
  EXPECT_EQ(ValueAttribute::Instance().GrowGuideValue.Get(), 0);
}

TEST_F(PlayerCardTest, ABugReportIsSentUnlessEmpty) {
  game.Show(UI_PLAYER_INFO);
  game.Tap("Panel/Buttons/0_Bug");
  // The input is still empty. This tap sends nothing and leaves the window open for the typing
  // that follows.
  game.Tap("Panel/GetButton");
  game.Type("Panel/Input", "The flag is upside down");
  game.Tap("Panel/GetButton");
  EXPECT_THAT(game.Requests(), ElementsAre(R"(SubmitBug("The flag is upside down"))"));
  EXPECT_FALSE(game.IsOpen(UI_BUG));
}

TEST_F(PlayerCardTest, AnotherLanguageRestartsTheLayerEvenIfThePickerHasClosed) {
  game.Show(UI_PLAYER_INFO);
  game.Tap("Panel/Buttons/2_Language");
  EXPECT_THAT(game.Column(kLanguages, "Label"), ElementsAre("中文", "EN"));
  // EN is the language in use, so choosing it raises no question.
  game.Tap("Panel/Panel/Grid/Item[2]");
  EXPECT_THAT(game.Prompts(), IsEmpty());
  game.Tap("Panel/Panel/Grid/Item[1]");
  game.No();
  EXPECT_EQ(RuntimeUtil::Language(), "EN");

  game.Tap("Panel/Panel/Grid/Item[1]");
  // The picker closes between the question and its answer, so what Yes does must not depend on
  // that window still being there.
  GameUI::closeUI(UI_LANGUAGES);
  game.Yes();
  EXPECT_THAT(game.Prompts(), ElementsAre("10005", "10005"));
  EXPECT_THAT(game.Scenes(), ElementsAre("ResetGame()"));
  EXPECT_TRUE(game.IsOpen(LOGIN));

  game.Show(UI_LANGUAGES);
  EXPECT_TRUE(game.IsChecked("Panel/Panel/Grid/Item[1]/Checkbox"));
  EXPECT_FALSE(game.IsChecked("Panel/Panel/Grid/Item[2]/Checkbox"));
}

TEST_F(PlayerCardTest, VolumesSwitchBetweenOffAndFull) {
  SoundManager& sound = SoundManager::Instance();
  // A partial volume counts as on: 0.2 goes to 0, while 0 goes to 1. The check mark follows the
  // new volume.
  sound.MusicVolume = 0.2;
  sound.SoundVolume = 0;
  game.Show(UI_PLAYER_INFO);
  game.Tap("Panel/Buttons/3_Setting");
  game.Tap("Panel/Grid/Music");
  game.Tap("Panel/Grid/Sound");
  EXPECT_EQ(sound.MusicVolume, 0);
  EXPECT_EQ(sound.SoundVolume, 1);
  EXPECT_FALSE(game.IsChecked("Panel/Grid/Music/Checkbox"));
  EXPECT_TRUE(game.IsChecked("Panel/Grid/Sound/Checkbox"));
}

// The question itself holds the value to store, the opposite of the setting at the tap. Yes
// therefore still turns true into false after the window has closed, and No changes nothing.
TEST_F(PlayerCardTest, TheHeadPictureQuestionCarriesTheValueOfItsTap) {
  account.IsFBHead = true;
  game.Show(UI_SETTING);
  game.Tap("Panel/Grid/HeadUrl");
  game.No();
  EXPECT_TRUE(account.IsFBHead);

  game.Tap("Panel/Grid/HeadUrl");
  GameUI::closeUI(UI_SETTING);
  game.Yes();
  EXPECT_FALSE(account.IsFBHead);
  EXPECT_THAT(game.Prompts(), ElementsAre("10019", "10019"));
  EXPECT_THAT(game.Scenes(), ElementsAre("ResetGame()"));
}

TEST_F(PlayerCardTest, TheGrowthGuideIsRefilledAtEachShowing) {
  // The guide stays open from this showing. Opening it again must replace its rows, or Dig and
  // Train would not be the whole list.
  game.Show(UI_GROWGUIDE);
  Store<Growth>().advice = {{"Dig", "ItemImage", "spade"}, {"Train", "ItemImage", "rifle"}};
  GameUI::openUI(UI_GROWGUIDE);
  game.Settle();
  EXPECT_THAT(game.Column("Panel/Table/Grid", "Label"), ElementsAre("Dig", "Train"));
  EXPECT_THAT(game.Column("Panel/Table/Grid", "Sprite"), ElementsAre("spade", "rifle"));
}

}  // namespace

}  // namespace drossmere::headless
