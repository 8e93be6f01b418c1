/*
 * Checks the reward window's login, level and invitation tabs, and the popup that claims a login
 * day. Tests write to the state in Store<Rewards> and to table rows, open the window, which builds
 * its tabs from them, and then tap and read back what is shown. A claim goes out as a request
 * whose answer changes the state, and the open tab follows. A direct write to the state while the
 * window is open needs a reopening or a call to Initialize before it is drawn.
 */
#include <tuple>

#include "Config/Looks.h"
#include "UI/Reward/LoginRewardInfo.h"
#include "UI/Reward/Reward_Level.h"
#include "UI/Reward/Reward_Login.h"
#include "UI/Reward/Reward_Recommend.h"
#include "headless/engine/Tree.h"
#include "headless/state/Rewards.h"
#include "host/stores/ValueAttribute.h"
#include "host/tables/Buildings.h"
#include "host/tables/Drops.h"
#include "host/tables/Rewards.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kDays = "Panel/Login/Grid";
constexpr const char* kLevelRows = "Panel/Level/Panel/Grid";
constexpr const char* kClaim = "Panel/Claim";
// The day cells use 200 of 255, about 0.784, while the popup's button uses 0.78. The two greys are
// therefore compared separately.
constexpr Color kGreyed = Color::Rgb(200, 200, 200);

class RewardTest : public GameTest {
 protected:
  // loginDay runs on past the five cells, as in day 95, while numReward counts the days taken in
  // the current cycle of five. Call this before OpenRewards.
  void SetLogin(int loginDay, int numReward, bool takenToday) {
    rewards.LoginDay = loginDay;
    rewards.NumReward = numReward;
    rewards.IsTodayGet = takenToday;
  }

  void OpenRewards() {
    game.Show(UI_REWARD);
    game.Settle();
  }

  std::string Day(int n) const { return Join(kDays, "/", n); }

  Rewards& rewards = Store<Rewards>();
};

TEST_F(RewardTest, TheLoginTabPulsesOnlyTheDayThatCanBeTaken) {
  // The pulsing day is numReward + 1, provided that today's reward is not taken and a logged-in
  // day is left over: with 3 days and 3 rewards nothing pulses. The coins are 10000 plus 1000 for
  // each login day, so day 7 gives 17000, and they stop at 100000, which day 95 would pass with
  // 105000.
  const struct {
    int loginDay;
    int numReward;
    bool takenToday;
    int pulsing;  // 0 for none
    std::string coins;
  } cases[]{
      {1, 0, false, 1, "11000"}, {3, 3, false, 0, "13000"},   {7, 1, false, 2, "17000"},
      {7, 1, true, 0, "17000"},  {95, 2, false, 3, "100000"},
  };
  for (const auto& [loginDay, numReward, takenToday, pulsing, coins] : cases) {
    SCOPED_TRACE(loginDay);
    SetLogin(loginDay, numReward, takenToday);
    OpenRewards();
    EXPECT_EQ(game.Rows(kDays), (Strings{"1", "2", "3", "4", "5"}));
    EXPECT_THAT(game.Text("Panel/Login/Title"), HasSubstr(Join(loginDay, " days")));
    EXPECT_THAT(game.Text("Panel/Login/Title"), HasSubstr(coins + " coins"));
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE(n);
      // Days are taken in order, so the first numReward cells are the taken ones. They show an
      // open chest in plain white, and the remaining cells are grey apart from the pulsing one.
      const bool taken = n <= numReward;
      EXPECT_EQ(game.TweenOf(Day(n), TweenKind::Scale) != nullptr, n == pulsing);
      EXPECT_EQ(game.LookOf(Day(n)).color, taken || n == pulsing ? kWhite : kGreyed);
      EXPECT_EQ(game.Picture(Day(n) + "/Chest").ends_with("_open"), taken);
    }
    // The next case needs a window built afresh from its own state.
    GameUI::closeUI(UI_REWARD);
  }
}

TEST_F(RewardTest, TheDayPopupClaimsOnlyTheNextDayWhenItIsDue) {
  SetLogin(1, 0, false);
  OpenRewards();
  game.Tap(Day(2));
  EXPECT_EQ(game.LookOf("Panel/Claim/Background").color, (Color{0.78, 0.78, 0.78}));
  // The grey button still takes the tap, but answers with a prompt and sends no request.
  game.Tap(kClaim);
  EXPECT_THAT(game.Prompts(), ElementsAre("110225"));
  EXPECT_THAT(game.Requests(), IsEmpty());
  GameUI::closeUI(UI_LOGINREWARDINFO);

  game.Tap(Day(1));
  EXPECT_EQ(game.LookOf("Panel/Claim/Background").color, Color::Rgb(109, 234, 102));
  // The first slot is the gold and the second the coins; the chest's drops come after them.
  EXPECT_EQ(game.Column("Panel/Grid", "Number")[1], "11000");
  // Read before the tap, because the answer to the claim pays the gold at once.
  const int gold = player.Gold();
  game.Tap(kClaim);
  EXPECT_THAT(game.Requests(), ElementsAre("AskGetReward_Legin()"));
  EXPECT_FALSE(game.IsOpen(UI_LOGINREWARDINFO));
  EXPECT_EQ(player.Gold(), gold + 10);
  EXPECT_EQ(rewards.NumReward, 1);
  EXPECT_TRUE(game.Picture(Day(1) + "/Chest").ends_with("_open")) << "the tab is rebuilt";

  game.Tap(Day(1));
  game.Tap(kClaim);
  EXPECT_THAT(game.Prompts(), ElementsAre("110224"));
  GameUI::closeUI(UI_LOGINREWARDINFO);
  // Day 2 is next in order now, yet it stays shut until another day begins.
  game.Tap(Day(2));
  game.Tap(kClaim);
  EXPECT_THAT(game.Prompts(), ElementsAre("110225")) << "today's reward is taken";
}

TEST_F(RewardTest, TheDayPopupShowsGoldCoinsAndTheFirstEightDrops) {
  constexpr int kChest = 111;
  constexpr int kDrops = 6001;
  EditRow<ItemRow>(kChest).DropOut = kDrops;
  // Ten drops are given, but the popup has ten slots and the gold and the coins fill two of them.
  // The last two drops, with counts 9 and 10, therefore do not appear.
  EditRow<DropOutRow>(kDrops).Arrays = {{101, 1}, {102, 2}, {103, 3}, {104, 4}, {105, 5},
                                        {106, 6}, {201, 7}, {202, 8}, {203, 9}, {204, 10}};
  // Item 101 gets a quality as well, to show that an ordinary item's frame ignores it.
  for (const auto& [id, type, quality] :
       {std::tuple{101, ITEMTYPE::Item, 2}, std::tuple{201, ITEMTYPE::Equip, 3},
        std::tuple{202, ITEMTYPE::Medal, 4}}) {
    ItemRow& row = EditRow<ItemRow>(id);
    row.Type = type;
    row.Quality = quality;
  }
  SetLogin(1, 0, false);
  OpenRewards();
  game.Tap(Day(1));
  EXPECT_EQ(game.Column("Panel/Grid", "Number"),
            (Strings{"10", "11000", "1", "2", "3", "4", "5", "6", "7", "8"}));
  // Equipment and medals show their quality; an item keeps the plain white frame.
  const Strings frames = game.Column("Panel/Grid", "BG");
  // The column counts from 0 and the slot paths from 1, so index 2 and Slot[3] are the same slot,
  // which holds the first drop.
  EXPECT_EQ(frames.at(2), "icon_base");
  EXPECT_EQ(game.LookOf("Panel/Grid/Slot[3]/BG").color, kWhite);
  EXPECT_EQ(frames.at(8), "icon_base03");
  EXPECT_EQ(game.LookOf("Panel/Grid/Slot[9]/BG").color, QualityColor(3));
  EXPECT_EQ(frames.at(9), "icon_base03");
  EXPECT_EQ(game.LookOf("Panel/Grid/Slot[10]/BG").color, QualityColor(4));

  GameUI::closeUI(UI_LOGINREWARDINFO);
  EditRow<LoginRewardRow>(1).itemId = kChest + 1000;  // a chest that has no row
  GameUI::closeUI(UI_REWARD);
  OpenRewards();
  game.Tap(Day(1));
  // Without the chest's row the whole grid stays blank, the gold and the coins included.
  for (const std::string& shown : game.Column("Panel/Grid", "Number")) EXPECT_EQ(shown, "");
  EXPECT_FALSE(game.IsShown("Panel/Grid/Slot/Icon"));
  game.Tap(kClaim);
  EXPECT_THAT(game.Requests(), ElementsAre("AskGetReward_Legin()")) << "the day is still due";
}

TEST_F(RewardTest, ASecondFillOfTheOpenPopupForgetsTheFirst) {
  SetLogin(1, 0, false);
  OpenRewards();
  game.Tap(Day(1));
  ASSERT_EQ(game.Column("Panel/Grid", "Number")[0], "10");
  // This is a copy, so changing the chest leaves the table's own row for day 2 as it was.
  LoginRewardRow noChest = *TableManager::TableLoginReward().GetElement(2);
  noChest.itemId = 99999;
  // Fills the popup while it still shows day 1, with no closing in between. Day 1's numbers, its
  // green button and its claim all have to go.
  Get<LoginRewardInfo>().Init(noChest);
  for (const std::string& shown : game.Column("Panel/Grid", "Number")) EXPECT_EQ(shown, "");
  EXPECT_EQ(game.LookOf("Panel/Claim/Background").color, (Color{0.78, 0.78, 0.78}));
  game.Tap(kClaim);
  EXPECT_THAT(game.Requests(), IsEmpty()) << "the grey button does not claim day 1";
  EXPECT_THAT(game.Prompts(), ElementsAre("110225"));
}

TEST_F(RewardTest, ANewCycleStartsAfterTheFifthDay) {
  // Five days are taken. The new day brings login day 6 and sets the count back to 0, so the open
  // tab has to close the chests again and let day 1 pulse.
  SetLogin(5, 5, true);
  OpenRewards();
  game.Cause("newday");
  EXPECT_EQ(rewards.LoginDay, 6);
  EXPECT_EQ(rewards.NumReward, 0);
  EXPECT_NE(game.TweenOf(Day(1), TweenKind::Scale), nullptr);
  EXPECT_FALSE(game.Picture(Day(5) + "/Chest").ends_with("_open"));
}

TEST_F(RewardTest, LevelRowsLeaveOutClaimedRewardsAndTestTheCoinStore) {
  player.Level = 10;
  Table<LevelRewardRow>().Clear();
  const auto put = [](int id, int level, std::vector<Int2> rewards) {
    // Assigning a whole new value leaves nothing of an earlier row behind.
    EditRow<LevelRewardRow>(id) = {.index = id, .lev = level, .Rewards = std::move(rewards)};
  };
  put(1, 5, {{ITEM_ID::GOLD, 5}});
  // The empty pair ends the list: the row shows the 50,000 coins but not the gold that stands
  // after the gap.
  put(2, 5, {{ITEM_ID::MONEY, 50000}, {}, {ITEM_ID::GOLD, 5}});
  put(3, 15, {{ITEM_ID::GOLD, 5}});
  // Its level lies below that of the row before it, so the rows must be sorted to come out in
  // order. The player's level matches it exactly.
  put(4, 10, {{ITEM_ID::GOLD, 5}});
  rewards.claimedLevelRewards = {1};
  OpenRewards();
  game.Tap("Panel/Tabs/Level");
  // Rows are named by level, not by id. Padding to ten digits makes the order of the names the
  // order of the levels; unpadded, Item10 would sort before Item5. Row 1 is claimed and missing,
  // so the name for level 5 belongs to row 2.
  EXPECT_EQ(game.Rows(kLevelRows), (Strings{"Item0000000005", "Item0000000010", "Item0000000015"}));
  EXPECT_TRUE(game.IsChecked(Join(kLevelRows, "/Item0000000005/State")));
  EXPECT_FALSE(game.IsChecked(Join(kLevelRows, "/Item0000000015/State")));
  EXPECT_EQ(game.Column(Join(kLevelRows, "/Item0000000005/Grid"), "Number"), (Strings{"50,000"}));

  const int cap = TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY);
  // Here 50000 more coins would pass the store's limit by 10000, so the claim is refused before a
  // request goes out.
  SetItem(ITEM_ID::MONEY, cap - 40000);
  game.Tap(Join(kLevelRows, "/Item0000000005/Claim"));
  EXPECT_THAT(game.Prompts(), ElementsAre("110011"));
  EXPECT_THAT(game.Requests(), IsEmpty());

  // Now the reward fills the store exactly to its limit, which is allowed.
  SetItem(ITEM_ID::MONEY, cap - 50000);
  game.Tap(Join(kLevelRows, "/Item0000000005/Claim"));
  EXPECT_THAT(game.Requests(), ElementsAre("AskGetReward_Level(2)"));
  EXPECT_EQ(game.Rows(kLevelRows), (Strings{"Item0000000010", "Item0000000015"}));

  EXPECT_FALSE(game.IsShown(Join(kLevelRows, "/Item0000000015/Claim")))
      << "a level not yet reached";
}

TEST_F(RewardTest, TabsBelowTheirLevelStayShutWithAPrompt) {
  // One level too low for the wheel's tab. The recommend tab opens at this level all the same.
  player.Level = Common::LUCKY_LOTTERY_LEVEL - 1;
  ValueAttribute::Instance().RecommendValue.Set(2);
  OpenRewards();
  game.Tap("Panel/Tabs/Time");
  EXPECT_THAT(game.Prompts(), ElementsAre(Join("110100(", Common::LUCKY_LOTTERY_LEVEL, ")")));
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Login"));
  game.Tap("Panel/Tabs/Recommend");
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Recommend"));
  EXPECT_EQ(game.Text("Panel/Tabs/Recommend/Num/Label"), "2");
  game.Tap("Panel/Bg/Close");
  EXPECT_FALSE(game.IsOpen(UI_REWARD));
}

TEST_F(RewardTest, TheHostsCallsOnAClosedWindowChangeNothing) {
  Get<Reward_Recommend>().Initialize();  // before any opening
  OpenRewards();
  GameUI::closeUI(UI_REWARD);
  // Counted after the closing, so an object built by one of the calls below would show as a
  // difference.
  const std::size_t objects = Host().tree.Count();
  Get<Reward_Login>().Initialize();
  Get<Reward_Level>().Initialize();
  Get<Reward_Recommend>().Initialize();
  game.Settle();
  EXPECT_EQ(Host().tree.Count(), objects);
  EXPECT_FALSE(game.IsOpen(UI_REWARD));
}

class RecommendTest : public RewardTest {
 protected:
  void OpenInvites() {
    OpenRewards();
    game.Tap("Panel/Tabs/Recommend");
  }

  static std::string Box(int n, std::string_view part) {
    return Join("Panel/Recommend/Box", n, "/", part);
  }

  // Replaces the list with identical players. The tab reads their number when it is built, so call
  // this before OpenInvites.
  void Invite(int players, int level = 1) {
    RecommendInfo invited;
    invited.name = "Ysolde";
    invited.level = level;
    rewards.Recommends.assign(static_cast<std::size_t>(players), invited);
  }
};

TEST_F(RecommendTest, EmptySlotsFollowTheInvitedPlayersAndEachSendsAnInvitation) {
  // Empty slots fill the grid up to six and at least one is kept, until 50 players leave none: 5
  // players get 1, and 6 still get 1. Beyond 50 the players themselves are all listed, so 53 give
  // 53 rows.
  const std::pair<int, std::size_t> cases[]{{0, 6}, {5, 1}, {6, 1}, {49, 1}, {50, 0}, {53, 0}};
  for (const auto& [players, empty] : cases) {
    SCOPED_TRACE(players);
    Invite(players);
    OpenInvites();
    const Strings slots = game.Rows("Panel/Recommend/Players/Grid");
    EXPECT_EQ(slots.size(), static_cast<std::size_t>(players) + empty);
    GameUI::closeUI(UI_REWARD);
  }

  Invite(1);
  OpenInvites();
  const Tree::ChildList grid = Host().tree.Children(game.Find("Panel/Recommend/Players/Grid"));
  const std::vector<Object> slots(grid.begin(), grid.end());
  // The first slot holds the one invited player and does nothing. The second is empty and sends an
  // invitation at every tap.
  game.Tap(slots[0]);
  EXPECT_THAT(game.PlatformCalls(), IsEmpty());
  game.Tap(slots[1]);
  game.Tap(slots[1]);
  EXPECT_THAT(game.PlatformCalls(), ElementsAre(R"(FaceBookAppRequest("Drossmere"))",
                                                R"(FaceBookAppRequest("Drossmere"))"));
}

TEST_F(RecommendTest, BoxesShowProgressClaimAndCompletion) {
  rewards.takenRecommendRewards = {};
  rewards.RecommendRechargeGold = 0;
  // Three invited players against a condition of 5 fill the bar to 3/5 = 0.6.
  EditRow<RecommendRewardRow>(101).condition = 5;
  Invite(3, 12);
  OpenInvites();
  EXPECT_EQ(game.Fill(Box(1, "Bar")), 0.6);
  EXPECT_EQ(game.Text(Box(1, "Bar/Label")), "3/5");
  EXPECT_FALSE(game.IsShown(Box(1, "Claim")));
  EXPECT_EQ(game.Text(Box(1, "Title")), "Invitation reward 2");
  EXPECT_EQ(game.Text(Box(3, "Describe")), "0");
  EXPECT_FALSE(game.IsShown(Box(3, "Claim")));
  game.Tap(Box(1, "Picture"));
  EXPECT_EQ(game.Rows("Panel/Scroll/Grid"), (Strings{"0", "1"}));
  GameUI::closeUI(UI_REWARD_RECOMMEND_BOX_SHOW);

  // With 101 to 103 taken, box 1 moves on to reward 104, which the ten players of the next line
  // are enough to claim.
  rewards.takenRecommendRewards = {101, 102, 103};
  rewards.Recommends.resize(10);
  // Refills the open window, since the two writes above went straight to the state.
  Get<Reward_Recommend>().Initialize();
  EXPECT_FALSE(game.IsShown(Box(1, "Bar")));
  game.Tap(Box(1, "Claim"));
  EXPECT_THAT(game.Requests(), ElementsAre("GetRecommendReward(104)"));
  // 104 was the box's last reward, so its answer turns the box into a completed one, with an open
  // picture and no bar.
  EXPECT_EQ(game.Picture(Box(1, "Picture/Image")), "ZhuangBeiBaoXiang3Icon_open");
  EXPECT_EQ(game.Text(Box(1, "Claim/Label")), "Taken");
  EXPECT_FALSE(game.IsShown(Box(1, "Bar")));

  game.Tap(Box(1, "Claim"));
  game.Tap(Box(1, "Picture"));
  EXPECT_THAT(game.Requests(), IsEmpty()) << "a completed box has nothing to claim";
  EXPECT_FALSE(game.IsOpen(UI_REWARD_RECOMMEND_BOX_SHOW));
}

}  // namespace

}  // namespace drossmere::headless
