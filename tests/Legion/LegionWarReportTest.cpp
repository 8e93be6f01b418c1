/*
 * Fills the shared list of fights, shows the war report window and reads back its grid and its two
 * rank panels. The fixture empties the list first, because the store is a singleton, and fights
 * are appended in the order they happen, so the last entry is the latest. The window then changes
 * along two paths, being shown again or being called directly through AddReport, UpdateReport and
 * UpdateRank, and the tests tell the two apart.
 */
#include "UI/Legion/War/LegionWarReport.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kReports = "Panel/Reports/Grid";

class LegionWarReportTest : public GameTest {
 protected:
  LegionWarReportTest() { war.ReportDatas.clear(); }

  void Fight(bool win, std::string self, std::string target, int value) {
    war.ReportDatas.push_back({win, std::move(self), std::move(target), value});
  }

  Strings Ranks(std::string_view camp) {
    return {game.Text(Join("Panel/Ranks/", camp, "/1")),
            game.Text(Join("Panel/Ranks/", camp, "/2")),
            game.Text(Join("Panel/Ranks/", camp, "/3"))};
  }

  LegionWarAttribute& war = LegionWarAttribute::Instance();
};

TEST_F(LegionWarReportTest, TheLatestFightStandsAtTheTopAlsoWhenTheHostAddsOne) {
  for (int n = 1; n <= 5; ++n) Fight(n % 2 == 1, Join("Own", n), Join("Foe", n), n * 10);
  game.Show(UI_LEGIONWARREPORT);
  EXPECT_THAT(game.Column(kReports, "Self"), ElementsAre("Own5", "Own4", "Own3", "Own2", "Own1"));
  EXPECT_THAT(game.Column(kReports, "Result"),
              ElementsAre("defeated", "lost to", "defeated", "lost to", "defeated"));
  EXPECT_THAT(game.Column(kReports, "Value"), Contains("50 points"));
  // Row names count down from 0999999999, the name of the first fight, so the fifth has the lowest
  // one and stands first.
  EXPECT_THAT(game.Rows(kReports).front(), "Report_0999999995");

  Fight(true, "Own6", "Foe6", 5);
  Get<LegionWarReport>().AddReport(war.ReportDatas.back());
  EXPECT_THAT(game.Column(kReports, "Self").front(), "Own6");
  EXPECT_EQ(game.Rows(kReports).size(), 6);

  // A rebuild goes on counting, so the order stays.
  Get<LegionWarReport>().UpdateReport();
  EXPECT_THAT(game.Column(kReports, "Self"),
              ElementsAre("Own6", "Own5", "Own4", "Own3", "Own2", "Own1"));

  game.Tap("Panel/Bg/Close");
  game.Show(UI_LEGIONWARREPORT);
  // Showing the window afresh starts the count over, unlike the rebuild above, so the oldest fight
  // has the first name again.
  EXPECT_THAT(game.Rows(kReports).back(), "Report_0999999999");
  EXPECT_THAT(game.Column(kReports, "Self").front(), "Own6");
}

TEST_F(LegionWarReportTest, RanksShowTheFirstThreeOfEachCampAndShowingEmptiesTheRest) {
  Fight(true, "Ada", "Foe", 10);
  Fight(true, "Bors", "Foe", 40);
  Fight(true, "Cato", "Foe", 30);
  Fight(true, "Dana", "Foe", 20);
  Fight(true, "Ada", "Foe", 25);
  Fight(false, "Bors", "Gale", 15);
  game.Show(UI_LEGIONWARREPORT);
  // Wins add up by name: Ada's 10 + 25 = 35 passes Cato's 30, and Dana's 20 comes fourth and drops
  // out. The lost fight gives its 15 to Gale and takes nothing from Bors.
  EXPECT_THAT(Ranks("Self"), ElementsAre("Bors : 40", "Ada : 35", "Cato : 30"));
  EXPECT_THAT(Ranks("Target"), ElementsAre("Gale : 15", "", ""));

  // The host's own call writes only the entries present.
  war.ReportDatas.resize(1);
  Get<LegionWarReport>().UpdateRank();
  EXPECT_THAT(Ranks("Self"), ElementsAre("Ada : 10", "Ada : 35", "Cato : 30"));
  EXPECT_THAT(Ranks("Target"), ElementsAre("Gale : 15", "", ""));
}

TEST_F(LegionWarReportTest, CallsOnAClosedWindowChangeNothing) {
  Fight(true, "Ada", "Foe", 10);
  game.Show(UI_LEGIONWARREPORT);
  game.Tap("Panel/Bg/Close");
  Get<LegionWarReport>().AddReport(war.ReportDatas.front());
  Get<LegionWarReport>().UpdateReport();
  Get<LegionWarReport>().UpdateRank();
  game.Show(UI_LEGIONWARREPORT);
  // One fight gives one row under the first name, so the calls in between left no second row
  // behind.
  EXPECT_THAT(game.Rows(kReports), ElementsAre("Report_0999999999"));
}

}  // namespace

}  // namespace drossmere::headless
