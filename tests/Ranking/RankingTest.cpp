/*
 * Checks the ranking window, the legion and hero details opened from it, and an earlier form of
 * the window. The fixture fills the sample store that answers the requests; a list that has been
 * fetched is held, and choosing it again sends nothing. A test taps through tabs and scopes and
 * compares rows with requests, which are emptied by reading. Several tests hold answers back and
 * release them out of order, to show that the last choice decides what is on screen.
 */
#include "headless/state/Rankings.h"
#include "host/GGameClientMessages.h"
#include "host/tables/Units.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kButton = "ButtonTable/Bottom/Left/Grid/Item_05/Button";
constexpr const char* kPlayServer = "UI_RANKING:Panel/Play/Server/Grid";
constexpr const char* kLegionList = "UI_RANKING:Panel/Legion/List/Grid";
// The player's own id. The row that carries it gets the mark and no button.
constexpr std::int64_t kOwnId = 10233;

using enum RANKING_TYPE;
using enum RANKING_FORM;

// Wins follow from the place, three for each: Cato in third place shows "9 wins".
RankingInfo Player(int place, std::int64_t id, std::string name) {
  return {.Rank = place, .Id = id, .Name = std::move(name), .Win = place * 3, .Feat = 1000 - place};
}

// The level falls as the place grows, so first place is level 6 and second is level 5.
RankingInfo Legion(int place, std::int64_t id, std::string name) {
  return {.Rank = place, .Id = id, .Name = std::move(name), .Level = 7 - place, .AllFeat = 90};
}

class RankingTest : public GameTest {
 protected:
  RankingTest() {
    // Starts from an empty store, so that the samples below are all there is.
    samples = {};
    // Tests reach into these by position: 0 is the players' server list and 4 the empty hero list.
    // Add new lists at the end.
    samples.lists = {
        {Play_Ranking,
         SERVER,
         "4",
         {Player(1, 7, "Ada"), Player(2, 8, "Bors"), Player(3, 9, "Cato"),
          Player(4, kOwnId, "Halloran"), Player(5, 11, "Dana"), Player(6, 12, "Egon"),
          Player(7, 13, "Fenn")}},
        {Play_Ranking, REGION, "9", {Player(1, 21, "Gale")}},
        {Legion_Ranking, SERVER, "2", {Legion(1, 57, "Red"), Legion(2, 31, "Grey")}},
        {Legion_Ranking, REGION, "5", {Legion(1, 62, "Salt")}},
        {Hero_Ranking, SERVER, "-", {}},
    };
    // The number after the level is the post, 1 being the leader. The members are out of order on
    // purpose, so that the sorting shows.
    samples.legions = {{57,
                        "Red",
                        6,
                        30,
                        {{"Piet", 15, 3, 9800},
                         {"Hedda", 18, 4, 12010},
                         {"Linnea", 25, 1, 23800},
                         {"Oskar", 24, 2, 21950}}}};
    // Each record names a hero row and then its stars. Bors points at row 404, which does not
    // exist, and Cato has a row but 9 stars, for which there is no model.
    samples.heroes = {{7001, {"Ada", 1, 2, 2600, 190, 70, 1500000000, 1500000000, 40}},
                      {7002, {"Bors", 404, 1, 10, 10, 10, 1, 1, 1}},
                      {7003, {"Cato", 2, 9, 10, 10, 10, 1, 1, 1}}};
  }

  void Open() {
    game.Show(CITY_MAIN);
    game.Tap(kButton);
  }

  RankingSamples& samples = Store<RankingSamples>();
};

TEST_F(RankingTest, OpeningAsksForTheFirstListOnceAndMarksTheTopPlacesAndTheOwnRow) {
  Open();
  EXPECT_THAT(game.Requests(), ElementsAre("AskRankingData(1, 3)"));
  EXPECT_THAT(game.Column(kPlayServer, "Place/Medal"),
              ElementsAre("1st", "2nd", "3rd", "", "", "", ""));
  EXPECT_THAT(game.Column(kPlayServer, "Place/Number"),
              ElementsAre("", "", "", "4", "5", "6", "7"));
  EXPECT_THAT(game.Column(kPlayServer, "Name"), Contains("Cato (9 wins)"));
  // Rows count from 1 here, so Item[4] is Halloran, the player.
  EXPECT_FALSE(game.IsShown(Join(kPlayServer, "/Item[4]/Button")));
  EXPECT_TRUE(game.IsShown(Join(kPlayServer, "/Item[5]/Button")));
  EXPECT_TRUE(game.IsShown(Join(kPlayServer, "/Item[4]/Mark")));
  EXPECT_FALSE(game.IsShown(Join(kPlayServer, "/Item[1]/Mark")));
  EXPECT_EQ(game.Text("Panel/Play/SelfRank"), "Your place: 4");

  game.Tap(Join(kPlayServer, "/Item[2]/Button"));
  EXPECT_THAT(game.Requests(), ElementsAre("VisitPlayer(8)"));
}

TEST_F(RankingTest, AScopeIsBuiltOnceAndChoosingItAgainRewritesOnlyTheOwnPlace) {
  Open();
  game.Tap("Panel/Play/Scopes/Region");
  EXPECT_THAT(game.Requests(), ElementsAre("AskRankingData(1, 3)", "AskRankingData(1, 2)"));
  EXPECT_THAT(game.Column("Panel/Play/Region/Grid", "Name"), ElementsAre("Gale (3 wins)"));

  // Changes the held list behind the open window. The rows already built stay at seven, while the
  // own place is read afresh and becomes 3.
  samples.lists[0].rows.resize(1);
  samples.lists[0].self = "3";
  game.Tap("Panel/Play/Scopes/Server");
  EXPECT_THAT(game.Requests(), IsEmpty()) << "the host holds the list";
  EXPECT_EQ(game.Rows(kPlayServer).size(), 7U) << "built rows ignore the newer list";
  EXPECT_EQ(game.Text("Panel/Play/SelfRank"), "Your place: 3");

  game.Tap("Panel/Close");
  Open();
  EXPECT_THAT(game.Requests(), IsEmpty());
  // Closing forgets what was built but not what was fetched, so the one remaining row appears
  // without a request.
  EXPECT_EQ(game.Rows(kPlayServer).size(), 1U) << "a new opening builds from the held list";
}

TEST_F(RankingTest, AListSharedByTheScopesShowsTheScopeChosen) {
  Open();
  game.Tap("Panel/Tabs/Legion");
  EXPECT_THAT(game.Requests(), ElementsAre("AskRankingData(1, 3)", "AskRankingData(2, 3)"));
  EXPECT_THAT(game.Column(kLegionList, "Name"), ElementsAre("Red(Lv.6)", "Grey(Lv.5)"));
  // Both legion scopes fill the same grid, so each choice must rewrite the rows. A scope marked as
  // built and then skipped would leave the other one's legions standing.
  game.Tap("Panel/Legion/Scopes/Region");
  EXPECT_THAT(game.Column(kLegionList, "Name"), ElementsAre("Salt(Lv.6)"));
  game.Tap("Panel/Legion/Scopes/Server");
  EXPECT_THAT(game.Column(kLegionList, "Name"), ElementsAre("Red(Lv.6)", "Grey(Lv.5)"));

  game.Tap("Panel/Tabs/Play");
  game.Tap("Panel/Tabs/Legion");
  // This is the request of the first switch to Region, unread until now. Going back to Server,
  // leaving the tab and returning have added none.
  EXPECT_THAT(game.Requests(), ElementsAre("AskRankingData(2, 2)"));
}

TEST_F(RankingTest, ALateAnswerForAScopeLeftIsKeptAndNotShown) {
  Open();
  HoldAnswers();
  game.Tap("Panel/Tabs/Legion");
  EXPECT_EQ(game.Text("Panel/Legion/SelfRank"), "") << "no bare template while the list comes";
  game.Tap("Panel/Legion/Scopes/Region");
  game.Tap("Panel/Legion/Scopes/Server");
  EXPECT_THAT(game.HeldAnswers(),
              ElementsAre("AskRankingData(2, 3)", "AskRankingData(2, 2)", "AskRankingData(2, 3)"));
  // The positions shift as answers go out: first the second Server answer, then the first, and
  // last the Region one. Server is chosen by then, so the Region list must not reach the grid.
  game.ReleaseAnswer(2);
  game.ReleaseAnswer(0);
  game.Settle();
  game.ReleaseAnswer(0);
  game.Settle();
  EXPECT_THAT(game.Column(kLegionList, "Name"), ElementsAre("Red(Lv.6)", "Grey(Lv.5)"));
  EXPECT_EQ(game.Text("Panel/Legion/SelfRank"), "Your legion's place: 2");

  HoldAnswers(false);
  // Empties the requests so far, so that the next check can prove that Region is shown from the
  // kept answer.
  game.Requests();
  game.Tap("Panel/Legion/Scopes/Region");
  EXPECT_THAT(game.Requests(), IsEmpty()) << "the host keeps it";
  EXPECT_THAT(game.Column(kLegionList, "Name"), ElementsAre("Salt(Lv.6)"));
  EXPECT_EQ(game.Text("Panel/Legion/SelfRank"), "Your legion's place: 5");
}

TEST_F(RankingTest, AnEmptyListLeavesItsScopeToBeBuiltLater) {
  Open();
  game.Tap("Panel/Tabs/Hero");
  EXPECT_THAT(game.Rows("Panel/Hero/List/Grid"), IsEmpty());
  // The hero tab has been opened with no rows. That must not count as built, or the list filled in
  // here would never show. The power exceeds 2147483647, so it also fails if it passes through a
  // 32-bit integer.
  samples.lists[4].rows = {{.Rank = 1,
                            .Id = 7001,
                            .Name = "Marshal Orlen",
                            .PlayerId = 7,
                            .PlayerName = "Ada",
                            .FightingNum = 3000000040}};
  // Leaves the scope and comes back, as choosing is what triggers the building.
  game.Tap("Panel/Hero/Scopes/Region");
  game.Tap("Panel/Hero/Scopes/Server");
  EXPECT_THAT(game.Column("Panel/Hero/List/Grid", "Name"), ElementsAre("Ada: Marshal Orlen"));
  EXPECT_THAT(game.Column("Panel/Hero/List/Grid", "Power"), ElementsAre("3000000040"));
}

TEST_F(RankingTest, ALegionsDetailListsItsLeaderFirst) {
  Open();
  game.Tap("Panel/Tabs/Legion");
  game.Tap(Join(kLegionList, "/Item[1]/Button"));
  EXPECT_THAT(game.Requests(), Contains("AskLegionData(57)"));
  EXPECT_EQ(game.Text("Panel/Title"), "Red(Lv.6)");
  // Four members in the sample against a limit of 30.
  EXPECT_EQ(game.Text("Panel/Members"), "Members: 4/30");
  EXPECT_THAT(game.Column("Panel/Scroll/Grid", "Post"),
              ElementsAre("Leader", "Officer", "Elite", "Member"));
  EXPECT_THAT(game.Column("Panel/Scroll/Grid", "Name"),
              ElementsAre("Linnea", "Oskar", "Piet", "Hedda"));
}

TEST_F(RankingTest, AHerosCardShowsItsPowerPartsAndNothingOfTheHeroBefore) {
  GameUI::openUI(UI_RANKING);
  game.Settle();
  GGameClientMessages::AskHeroInfo(7001, 7, "Ada");
  game.Settle();
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Title"), "Ada");
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Name"), "Marshal Orlen");
  // The last three numbers of the record add up to it: 1500000000 + 1500000000 + 40. Each fits
  // into 32 bits with a sign, but the sum does not.
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Power/Total"), "Power: 3000000040");
  EXPECT_EQ(game.Rows("UI_RANKHEROINFO:Panel/Stars").size(), 2U);
  EXPECT_THAT(game.Rows("UI_RANKHEROINFO:Panel/Model"), ElementsAre("Orlen_2"));
  EXPECT_EQ(game.LookOf("UI_RANKHEROINFO:Panel/Model/Orlen_2").scale, Vector3(55, 55, 55));

  // Neither hero has a model to show, for the missing row or for the 9 stars, so the one of the
  // hero before must be taken away.
  for (const std::int64_t hero : {7002, 7003}) {
    GGameClientMessages::AskHeroInfo(hero, 8);
    game.Settle();
    EXPECT_THAT(game.Rows("UI_RANKHEROINFO:Panel/Model"), IsEmpty()) << hero;
  }
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Name"), "Captain Vess");
  // Asked for again after a hero with a name, because only then would a name left over be seen.
  GGameClientMessages::AskHeroInfo(7002, 8);
  game.Settle();
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Name"), "") << "the hero has no row";
  EXPECT_THAT(game.Requests(),
              ElementsAre("AskRankingData(1, 3)", R"(AskHeroInfo(7001, 7, "Ada"))",
                          "AskHeroInfo(7002, 8)", "AskHeroInfo(7003, 8)", "AskHeroInfo(7002, 8)"));
}

TEST_F(RankingTest, AHerosCardShowsTheHeroAskedForLastWhateverAnswerComesLast) {
  GameUI::openUI(UI_RANKING);
  game.Settle();
  // Held only after the window has settled. The answer to its own list would otherwise stand first
  // in the queue and shift the positions released below.
  HoldAnswers();
  GGameClientMessages::AskHeroInfo(7001, 7, "Ada");
  GGameClientMessages::AskHeroInfo(7003, 8);
  game.ReleaseAnswer(1);
  game.ReleaseAnswer(0);
  game.Settle();
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Name"), "Captain Vess");
}

TEST_F(RankingTest, ALegionsDetailShowsTheLegionAskedForLastWhateverAnswerComesLast) {
  samples.legions.push_back({44, "Grey", 5, 25, {{"Ulla", 12, 1, 5000}}});
  GameUI::openUI(UI_RANKING);
  game.Settle();
  HoldAnswers();
  GGameClientMessages::AskLegionData(57);
  GGameClientMessages::AskLegionData(44);
  // The answer for legion 44 comes first and the older one for 57 after it, which must not take
  // over the title.
  game.ReleaseAnswer(1);
  game.ReleaseAnswer(0);
  game.Settle();
  EXPECT_EQ(game.Text("UI_RANKLEGION:Panel/Title"), "Grey(Lv.5)");
}

TEST_F(RankingTest, AnAnswerAfterClosingTouchesNothing) {
  // Held before opening, so that the list is still on its way when the window closes.
  HoldAnswers();
  Open();
  game.Tap("Panel/Close");
  // Lets the held answer through with no window to show it. It must be stored all the same, as the
  // next opening sends no request.
  HoldAnswers(false);
  EXPECT_THAT(game.Requests(), ElementsAre("AskRankingData(1, 3)"));
  Open();
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_EQ(game.Rows(kPlayServer).size(), 7U) << "the late answer was kept for the next opening";
}

TEST_F(RankingTest, TheEarlierWindowBuildsEachKindOncePerOpening) {
  samples.lists.push_back(
      {Play_Ranking, GLOBAL1, "2", {Player(1, 7, "Ada"), Player(2, kOwnId, "Halloran")}});
  // Must stay the last list, since its own place is changed through back() below.
  samples.lists.push_back({Hero_Ranking,
                           GLOBAL1,
                           "1",
                           {{.Rank = 1,
                             .Id = 7001,
                             .Name = "Marshal Orlen",
                             .PlayerId = kOwnId,
                             .PlayerName = "Halloran",
                             .FightingNum = 5000}}});
  game.Show(CITY_MAIN);
  HoldAnswers();
  game.Cause("oldrankings");
  EXPECT_EQ(game.Text("Panel/Play/SelfRank"), "") << "no bare template while the list comes";
  HoldAnswers(false);
  game.Settle();
  EXPECT_THAT(game.Requests(), ElementsAre("AskRankingData(1, 1)"));
  EXPECT_THAT(game.Column("Panel/Play/Scroll/Grid", "Win"), ElementsAre("3 wins", "6 wins"));
  EXPECT_TRUE(game.IsShown("Panel/Play/Scroll/Grid/Item[2]/Mark"));
  // Two rows fit into the panel, so scrolling is switched off.
  EXPECT_FALSE(game.Widget<ScrollState>("Panel/Play/Scroll").scrolls);
  EXPECT_EQ(game.Text("Panel/Play/SelfRank"), "Your place: 2");

  game.Tap("Panel/Tabs/Hero");
  // Unlike the window above, this one does not even rewrite the own place on a return to a tab: it
  // stays 1 until the next opening.
  samples.lists.back().self = "9";
  game.Tap("Panel/Tabs/Play");
  game.Tap("Panel/Tabs/Hero");
  EXPECT_THAT(game.Requests(), ElementsAre("AskRankingData(3, 1)"));
  EXPECT_EQ(game.Text("Panel/Hero/SelfRank"), "Your best hero's place: 1")
      << "a built panel is left as it is";
  game.Tap("Panel/Hero/Scroll/Grid/Item");
  // The hero's id comes first, then that of the player who owns it.
  EXPECT_THAT(game.Requests(), ElementsAre("AskHeroInfo(7001, 10233)"));

  game.Back();
  game.Tap("UI_OLD_RANKING:Panel/Close");
  // Reopened with both lists held; the panel must be built anew instead of counting as done from
  // the last time.
  game.Cause("oldrankings");
  EXPECT_EQ(game.Rows("Panel/Play/Scroll/Grid").size(), 2U) << "a reopened window is not empty";
}

}  // namespace

}  // namespace drossmere::headless
