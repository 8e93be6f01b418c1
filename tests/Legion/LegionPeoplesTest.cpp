/*
 * Checks the hub's members tab: sorting, the menu on a member, and the actions it offers, from
 * promotion to quitting the legion. OpenMembers fills the list and empties the request log; tests
 * then tap a row to open the menu, tap one of its buttons, answer the prompt and read the request.
 * The host's posts decide what the menu offers, and tests change them directly with SetPost. Many
 * actions show their result in the list only after the answer, so those tests settle the game
 * before they read it again.
 */
#include "UI/CHAT/Chat.h"
#include "UI/Legion/MemberList/LegionPeopleItem.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "headless/state/Legion.h"
#include "host/stores/DataLegion.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr std::string_view kList = "Panel/Peoples/Scroll/Grid";
constexpr std::string_view kMenu = "Panel/Peoples/Menu";
constexpr std::string_view kMenuButtons = "Panel/Peoples/Menu/Buttons";

// One member for each post in the prepared legion. The names describe the posts at the start;
// several tests give these members another one.
constexpr std::int64_t kLeader = 30501;
constexpr std::int64_t kOfficer = 30112;
constexpr std::int64_t kElite = 30877;
constexpr std::int64_t kMember = 31733;

class LegionPeoplesTest : public GameTest {
 protected:
  void OpenMembers() {
    game.Show(UI_LEGIONUI);
    game.Tap("Panel/Tabs/Peoples");
    game.Settle();
    game.Requests();
  }

  /// The shown row of a member, found by the name that it shows.
  Object RowOf(std::string_view name) const {
    // Rows are found by their label, since their object names are sort keys that change with the
    // chosen heading.
    for (const Object row : Host().tree.Children(game.Find(kList))) {
      if (Host().tree.Widget<LabelState>(row.FindChild("Name"))->text == name) {
        return row;
      }
    }
    // ADD_FAILURE records the failure without ending the test, so the caller goes on with an empty
    // object.
    ADD_FAILURE() << "no row for " << name;
    return {};
  }

  void TapMember(std::string_view name) { game.Tap(RowOf(name)); }

  // Gives the captions of the visible buttons in their order under the menu, so a comparison
  // checks the order as well as the choice.
  Strings MenuButtons() const {
    Strings shown;
    for (const Object button : Host().tree.Children(game.Find(kMenuButtons))) {
      if (button.GetActive()) shown.push_back(Host().tree.Widget<ButtonState>(button)->caption);
    }
    return shown;
  }

  std::string PostOf(std::string_view name) const {
    return Host().tree.Widget<LabelState>(RowOf(name).FindChild("Post"))->text;
  }

  // Changes the host's record and nothing on screen, so a row drawn earlier keeps its old text.
  static void SetPost(std::int64_t id, LegionPost post) { FindMate(id)->post = post; }

  Strings Names() const { return game.Column(kList, "Name"); }
};

TEST_F(LegionPeoplesTest, AFreshListPutsThePostsInOrder) {
  OpenMembers();
  EXPECT_THAT(game.Column(kList, "Post"),
              ElementsAre("Leader", "Officer", "Officer", "Elite", "Elite", "Elite", "Member",
                          "Member", "Member", "Member", "Member", "Member"));
  // Twelve members out of room for 22. The highlighted second row is the player's own.
  EXPECT_EQ(game.Text("Panel/Peoples/Count/Value"), "12/22");
  EXPECT_THAT(game.Column(kList, "Highlight"),
              ElementsAre("", "row_highlight", "", "", "", "", "", "", "", "", "", ""));
  EXPECT_TRUE(game.Widget<ScrollState>("Panel/Peoples/Scroll").scrolls) << "twelve rows scroll";
}

TEST_F(LegionPeoplesTest, EachHeadingSortsTheRows) {
  OpenMembers();
  game.Tap("Panel/Peoples/Headings/Rank");
  EXPECT_THAT(Names(), ElementsAre("Corwin Ashdown", "Halloran", "Sefa Moraine", "Brisk Holloway",
                                   "Nadia Crane", "Tobin Marsh", "Pell Arden", "Rhea Talbot",
                                   "Garrick Lowe", "Ysolde Finch", "Una Pike", "Wren Ellery"));
  game.Tap("Panel/Peoples/Headings/Contribute");
  EXPECT_EQ(Names()[3], "Nadia Crane");
  game.Tap("Panel/Peoples/Headings/Level");
  EXPECT_EQ(Names().back(), "Wren Ellery");
  game.Tap("Panel/Peoples/Headings/Job");
  const Strings byPost = Names();
  EXPECT_THAT(Strings(byPost.begin(), byPost.begin() + 3),
              ElementsAre("Corwin Ashdown", "Halloran", "Sefa Moraine"));
}

TEST_F(LegionPeoplesTest, ARefreshedRowTakesThePostKeyOnceAndItsNameOneShortLine) {
  OpenMembers();
  // A row's object name holds the key it is sorted by. This one is taken while the list is still
  // in post order.
  const std::string fresh = RowOf(player.Name).GetName();
  // Sorting by level gives the rows other names. A refresh has to put the post key back, and three
  // in a row must not pile it up.
  game.Tap("Panel/Peoples/Headings/Level");
  for (int refresh = 0; refresh < 3; ++refresh) {
    Get<LegionPeoples>().UpdateData(FindMate(player.PlayerId)->member);
  }
  EXPECT_EQ(RowOf(player.Name).GetName(), fresh);
  const LabelState& name = *Host().tree.Widget<LabelState>(RowOf(player.Name).FindChild("Name"));
  EXPECT_EQ(name.width, 150);
  EXPECT_EQ(name.lines, 1);
}

// Rows are ordered by comparing their names as text, so a larger value needs a smaller key. Up to
// the base the key is base minus value, padded to six digits: 100000 - 99999 gives 000001. Beyond
// the base the difference is negative; its distance from zero is taken from the largest 64-bit
// value, so -1 ends in 806 and -10 in 797. The minus sign comes before every digit in ASCII, which
// puts these keys ahead of all the others.
TEST(LegionSortKey, LargerValuesComeFirstWithinAndBeyondTheBase) {
  const struct {
    std::int64_t value;
    std::string key;
  } cases[]{{0, "100000"},
            {99999, "000001"},
            {100000, "000000"},
            {100001, "-9223372036854775806"},
            {100010, "-9223372036854775797"}};
  for (const auto& [value, key] : cases) {
    EXPECT_EQ(DescendingKey(100000, 6, value), key) << value;
  }
  // 100010 exceeds 100001 and so must come first; either must come before 5, which is within the
  // base.
  EXPECT_LT(DescendingKey(100000, 6, 100010), DescendingKey(100000, 6, 100001));
  EXPECT_LT(DescendingKey(100000, 6, 100001), DescendingKey(100000, 6, 5));
}

TEST_F(LegionPeoplesTest, HugeFiguresStillSortLargestFirst) {
  // Five billion does not fit in 32 bits, so this also fails if the value is narrowed on its way
  // to the key.
  FindMate(kMember)->member->FightingValue = 5000000000;
  FindMate(kElite)->member->FightingValue = 1000000001;
  OpenMembers();
  game.Tap("Panel/Peoples/Headings/Rank");
  const Strings byPower = Names();
  EXPECT_THAT(Strings(byPower.begin(), byPower.begin() + 3),
              ElementsAre("Una Pike", "Brisk Holloway", "Corwin Ashdown"));
}

TEST_F(LegionPeoplesTest, TheMenuOffersWhatThePostsAllow) {
  // Leaders may act on anyone, but an officer cannot be promoted further nor a plain member
  // demoted. Officers manage the posts below their own and may not promote an elite, who would
  // become their equal. Visit, chat and mail are offered in every case.
  const struct {
    LegionPost own;
    std::int64_t member;
    Strings buttons;
  } cases[]{
      {LegionPost::Leader,
       kElite,
       {"Hand over leadership", "Promote", "Remove", "Demote", "Visit", "Private chat", "Mail"}},
      {LegionPost::Leader,
       kOfficer,
       {"Hand over leadership", "Remove", "Demote", "Visit", "Private chat", "Mail"}},
      {LegionPost::Leader,
       kMember,
       {"Hand over leadership", "Promote", "Remove", "Visit", "Private chat", "Mail"}},
      {LegionPost::Officer, kElite, {"Remove", "Demote", "Visit", "Private chat", "Mail"}},
      {LegionPost::Officer, kMember, {"Promote", "Remove", "Visit", "Private chat", "Mail"}},
      {LegionPost::Officer, kOfficer, {"Visit", "Private chat", "Mail"}},
      {LegionPost::Officer, kLeader, {"Visit", "Private chat", "Mail"}},
      {LegionPost::Elite, kMember, {"Visit", "Private chat", "Mail"}},
  };
  for (const auto& [own, member, buttons] : cases) {
    SCOPED_TRACE(Join(static_cast<int>(own), " taps ", member));
    SetPost(player.PlayerId, own);
    // Keeps a single leader: while the player leads, the usual leader is an officer. The end of
    // the round restores the post, which the later case that taps the leader relies on.
    if (own == LegionPost::Leader) SetPost(kLeader, LegionPost::Officer);
    OpenMembers();
    game.Tap(RowOf(FindMate(member)->member->Name));
    EXPECT_THAT(MenuButtons(), testing::ElementsAreArray(buttons));
    // Tapping the mask closes the menu, so the next round starts without a selected member.
    game.Tap(Join(kMenu, "/Mask"));
    SetPost(kLeader, LegionPost::Leader);
  }
}

TEST_F(LegionPeoplesTest, SevenButtonsTakeTwoColumnsAndThreeTakeOne) {
  SetPost(player.PlayerId, LegionPost::Leader);
  SetPost(kLeader, LegionPost::Officer);
  OpenMembers();
  TapMember("Brisk Holloway");
  // Seven buttons in two columns take four rows. The height fits 75 for each row plus 15: 4 * 75 +
  // 15 = 315.
  EXPECT_EQ(game.LookOf(Join(kMenu, "/Bg")).scale, (Vector3{330, 315, 1}));
  // Promote is the second button, so it stands in the right column of the first row. Mail is the
  // seventh, in the left column of the fourth row, at 3 * -75 = -225.
  EXPECT_EQ(game.LookOf(Join(kMenuButtons, "/Promote")).position, (Vector3{80, 0, 0}));
  EXPECT_EQ(game.LookOf(Join(kMenuButtons, "/Mail")).position, (Vector3{-80, -225, 0}));

  SetPost(player.PlayerId, LegionPost::Officer);
  TapMember("Sefa Moraine");
  // Three buttons stay in one centred column: 3 * 75 + 15 = 240 high, with Chat as the second at
  // -75.
  EXPECT_EQ(game.LookOf(Join(kMenu, "/Bg")).scale, (Vector3{180, 240, 1}));
  EXPECT_EQ(game.LookOf(Join(kMenuButtons, "/Chat")).position, (Vector3{0, -75, 0}));
}

TEST_F(LegionPeoplesTest, TappingTheSameMemberClosesTheMenuAndAnotherMovesIt) {
  OpenMembers();
  TapMember("Halloran");
  EXPECT_FALSE(game.IsShown(kMenu)) << "the player's own row opens nothing";
  TapMember("Una Pike");
  EXPECT_TRUE(game.IsShown(kMenu));
  EXPECT_EQ(game.Text(Join(kMenu, "/Name")), "Una Pike");
  TapMember("Brisk Holloway");
  EXPECT_EQ(game.Text(Join(kMenu, "/Name")), "Brisk Holloway");
  EXPECT_THAT(MenuButtons(), ElementsAre("Remove", "Demote", "Visit", "Private chat", "Mail"));
  // The second tap on the selected member works as a toggle, while a tap on another member moves
  // the menu and builds its buttons anew.
  TapMember("Brisk Holloway");
  EXPECT_FALSE(game.IsShown(kMenu));
}

TEST_F(LegionPeoplesTest, PromotionAndDemotionNameTheNewPostAndUpdateTheRow) {
  SetPost(player.PlayerId, LegionPost::Leader);
  SetPost(kLeader, LegionPost::Officer);
  OpenMembers();
  TapMember("Brisk Holloway");
  game.Tap(Join(kMenuButtons, "/Promote"));
  // The prompt names the post that the member would get: from Elite, one step up is Officer and
  // one step down is Member.
  EXPECT_THAT(game.Prompts(), ElementsAre("130016(Brisk Holloway, Officer)"));
  game.No();
  EXPECT_TRUE(game.IsShown(kMenu)) << "cancelling keeps the menu";
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Tap(Join(kMenuButtons, "/Demote"));
  EXPECT_THAT(game.Prompts(), ElementsAre("130017(Brisk Holloway, Member)"));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("Demotion(30877)"));
  EXPECT_FALSE(game.IsShown(kMenu));
  // The row takes its new post from the answer, so the game has to settle before it is read.
  game.Settle();
  EXPECT_EQ(PostOf("Brisk Holloway"), "Member");
}

TEST_F(LegionPeoplesTest, AKickGoesToTheMemberThatWasAskedAbout) {
  OpenMembers();
  TapMember("Una Pike");
  game.Tap(Join(kMenuButtons, "/Kick"));
  EXPECT_THAT(game.Prompts(), ElementsAre("130015(Una Pike)"));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("KickOut(31733)"));
  EXPECT_EQ(game.Rows(kList).size(), 11U);
  EXPECT_THAT(Names(), Not(Contains("Una Pike")));
  EXPECT_EQ(game.Text("Panel/Peoples/Count/Value"), "11/22");
  // The removed member stood at index 6 of 12, so the scroll amount is 0.5 and the list does not
  // jump back to its start.
  EXPECT_EQ(game.Widget<ScrollState>("Panel/Peoples/Scroll").amount, 6.0 / 12)
      << "the list stays where the seventh of twelve rows was";
  // Sorting rebuilds the order from the remaining rows and must not bring the removed member back.
  game.Tap("Panel/Peoples/Headings/Level");
  EXPECT_EQ(game.Rows(kList).size(), 11U);
}

TEST_F(LegionPeoplesTest, AMemberWhoLeavesWhileSelectedClosesTheMenu) {
  OpenMembers();
  TapMember("Wren Ellery");
  // Removes the member from outside the menu, as when someone else's action does it. A menu left
  // open would act on a member who is gone.
  Get<LegionPeoples>().DelPeoples(32266);
  EXPECT_FALSE(game.IsShown(kMenu));
}

TEST_F(LegionPeoplesTest, ANewMemberGetsARowAndCallsBeforeTheFirstFillChangeNothing) {
  auto joined =
      std::make_shared<LegionMemberInfo>(LegionMemberInfo{40001, "Ada Quill", 8, 0, 3000, 0});
  game.Show(UI_LEGIONUI);
  game.Settle();
  // The tab has not been filled yet, so neither call may create or remove a row.
  Get<LegionPeoples>().UpdateData(joined);
  Get<LegionPeoples>().DelPeoples(kMember);
  EXPECT_THAT(game.Rows(kList), IsEmpty());

  game.Tap("Panel/Tabs/Peoples");
  game.Settle();
  Get<LegionPeoples>().UpdateData(joined);
  // Twelve from the fill and one new: the early calls neither added the newcomer beforehand nor
  // took kMember out.
  EXPECT_EQ(game.Rows(kList).size(), 13U);
  EXPECT_EQ(Names().back(), "Ada Quill");
}

TEST_F(LegionPeoplesTest, AClosedTabTouchesNothing) {
  OpenMembers();
  GameUI::closeUI(UI_LEGIONUI);
  game.Settle();
  // The objects of the tab went with the hub, yet late updates can still reach it. Each call must
  // return without touching them, which would be logged as a fault.
  Get<LegionPeoples>().UpdateData(FindMate(kMember)->member);
  Get<LegionPeoples>().DelPeoples(kMember);
  Get<LegionPeoples>().Init();
  EXPECT_THAT(game.Faults(), IsEmpty());
}

TEST_F(LegionPeoplesTest, PrivateChatClosesTheHubAndMailKeepsIt) {
  OpenMembers();
  TapMember("Rhea Talbot");
  game.Tap(Join(kMenuButtons, "/Mail"));
  EXPECT_TRUE(game.IsOpen(UI_LEGIONMAIL));
  EXPECT_EQ(game.Text("Panel/To/Name"), "Rhea Talbot");
  EXPECT_TRUE(game.IsOpen(UI_LEGIONUI));
  GameUI::closeUI(UI_LEGIONMAIL);
  game.Settle();

  // A tap on a member who is still selected would close the menu, so this step relies on Mail
  // having closed it.
  TapMember("Rhea Talbot");
  game.Tap(Join(kMenuButtons, "/Chat"));
  EXPECT_TRUE(game.IsOpen(UI_CHAT));
  EXPECT_FALSE(game.IsOpen(UI_LEGIONUI));
}

TEST_F(LegionPeoplesTest, VisitingAMemberAsksForTheirCity) {
  OpenMembers();
  TapMember("Rhea Talbot");
  game.Tap(Join(kMenuButtons, "/Visit"));
  EXPECT_THAT(game.Requests(), ElementsAre("VisitPlayer(31905)"));
}

TEST_F(LegionPeoplesTest, QuittingAsksTheLeaderOtherwise) {
  OpenMembers();
  game.Tap("Panel/Peoples/Buttons/Quit");
  EXPECT_THAT(game.Prompts(), ElementsAre("10008(Grey Wardens)"));
  game.No();
  // The post is read when the button is tapped: an officer is asked with the legion's name, a
  // leader gets a different prompt without it.
  SetPost(player.PlayerId, LegionPost::Leader);
  game.Tap("Panel/Peoples/Buttons/Quit");
  EXPECT_THAT(game.Prompts(), ElementsAre("10009"));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("QuitLegion()"));
  // The hub closes on the confirmation itself, while the membership ends with the answer, hence
  // the Settle before the last check.
  EXPECT_FALSE(game.IsOpen(UI_LEGIONUI));
  game.Settle();
  EXPECT_FALSE(DataLegion::Instance().InLegion());
}

TEST_F(LegionPeoplesTest, ManagementButtonsFollowThePostEvenAfterADemotion) {
  OpenMembers();
  EXPECT_TRUE(game.IsShown("Panel/Peoples/Buttons/Check"));
  EXPECT_TRUE(game.IsShown("Panel/Peoples/Buttons/Mail"));
  game.Tap("Panel/Peoples/Buttons/Mail");
  EXPECT_EQ(game.Text("Panel/To/Name"), "All legion members");
  GameUI::closeUI(UI_LEGIONMAIL);
  game.Settle();

  // Demoted while the tab is open: the buttons still show, and do nothing.
  SetPost(player.PlayerId, LegionPost::Elite);
  game.Tap("Panel/Peoples/Buttons/Mail");
  game.Tap("Panel/Peoples/Buttons/Check");
  EXPECT_FALSE(game.IsOpen(UI_LEGIONMAIL));
  EXPECT_FALSE(game.IsOpen(UI_LEGIONCHECK));
  // UpdateApplication looks at the post again and hides both management buttons. Until then the
  // checks at the tap are what stops a demoted player.
  Get<LegionPeoples>().UpdateApplication();
  EXPECT_FALSE(game.IsShown("Panel/Peoples/Buttons/Check"));
  EXPECT_FALSE(game.IsShown("Panel/Peoples/Buttons/Mail"));
}

TEST_F(LegionPeoplesTest, HandingOverTheLeadershipMakesThePlayerAnOfficer) {
  SetPost(player.PlayerId, LegionPost::Leader);
  SetPost(kLeader, LegionPost::Officer);
  OpenMembers();
  TapMember("Sefa Moraine");
  game.Tap(Join(kMenuButtons, "/Transfer"));
  EXPECT_THAT(game.Prompts(), ElementsAre("120007(Sefa Moraine)"));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("Assignment(30112)"));
  // The answer swaps the two posts and changes the leader's name, so that the legion has one
  // leader throughout.
  game.Settle();
  EXPECT_EQ(DataLegion::Instance().GetPlayerPost(kOfficer), LegionPost::Leader);
  EXPECT_EQ(DataLegion::Instance().GetPlayerPost(player.PlayerId), LegionPost::Officer);
  EXPECT_EQ(DataLegion::Instance().Boss, "Sefa Moraine");
}

}  // namespace

}  // namespace drossmere::headless
