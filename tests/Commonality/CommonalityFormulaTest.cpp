/*
 * Checks the battle formulas in two steps: first the real values that they give when found by
 * name, then the results that EvaluateFormula hands out, where whole-number formulas are truncated
 * and kept in range. The last test needs the game fixture, because an unknown name is reported
 * there as a fault.
 */
#include <limits>

#include "Commonality/CommonalityFormula.h"
#include "headless/server/Formulas.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using namespace CommonalityFormula;

TEST(CommonalityFormulaTest, EachFormulaIsFoundByNameAndGivesItsRealValue) {
  // A level apart is worth a factor of 0.9: loot of 20 at equal levels becomes 20 * 0.9 * 0.9 =
  // 16.2 for 6 against 4, and 20 / 0.9 = 22.222222 for 3 against 4. GetPvpEarnings gives 1 for a
  // win and otherwise goes by the share of the fallen: 30 of 100 gives 0, 31 and 50 give 0.3, 51
  // gives 0.6. A first argument of 2 is no win, and a population of 0 gives 0.
  const struct {
    const char* name;
    int first, second, third;
    double result;
  } cases[]{
      {"GetWinFeatFunction", 50, 4, 4, 20},
      {"GetWinFeatFunction", 0, 10, 3, 4.782969},
      {"GetWinFeatFunction", 200, 4, 4, 30},
      {"GetWinFeatFunction", 0, 30, 1, 1},
      {"GetWinFeatFunction", 25, 3, 5, 17.345679},
      {"GetWinFeatFunction", 1, 4, 4, 10.2},
      {"GetFailFeatFunction", 50, 4, 4, 15},
      {"GetFailFeatFunction", 300, 4, 4, 1},
      {"GetFailFeatFunction", 0, 0, 5, 30},
      {"GetFailFeatFunction", 20, 4, 5, 20.222222},
      {"GetPvpEarnings", 1, 100, 0, 1},
      {"GetPvpEarnings", 0, 100, 30, 0},
      {"GetPvpEarnings", 0, 100, 31, 0.3},
      {"GetPvpEarnings", 0, 100, 50, 0.3},
      {"GetPvpEarnings", 2, 100, 51, 0.6},
      {"GetPvpEarnings", 0, 0, 0, 0},
      {"GetPvpLootMoneyFunction", 100, 4, 4, 20},
      {"GetPvpLootMoneyFunction", 100, 6, 4, 16.2},
      {"GetPvpLootMoneyFunction", 100, 3, 4, 22.222222},
      {"GetPvpLootAssetsFunction", 100, 4, 4, 40},
      {"GetPvpLootAssetsFunction", 100, 6, 4, 32.4},
  };
  for (const auto& [name, first, second, third, result] : cases) {
    SCOPED_TRACE(Call(name, first, second, third));
    const Formula formula = FindFormula(name);
    ASSERT_NE(formula, nullptr);
    EXPECT_NEAR(formula(first, second, third), result, 1e-6);
  }
}

TEST(CommonalityFormulaTest, OnlyTheHostsFormulasHaveDescriptors) {
  const Descriptor* const earnings = FindDescriptor("GetPvpEarnings_Args");
  ASSERT_NE(earnings, nullptr);
  EXPECT_EQ(earnings->returnType, "float");
  EXPECT_EQ(earnings->args, "int isWin,int targetAllPopulation,int targetDiePopulation");

  // Descriptors are found under the name with _Args, formulas under the plain name.
  EXPECT_EQ(FindDescriptor("GetPvpEarnings"), nullptr);
  EXPECT_EQ(FindDescriptor("GetPvpStar_Args"), nullptr);
  EXPECT_EQ(FindFormula("GetPvpStar"), nullptr);
}

using HostFormulaTest = GameTest;

TEST_F(HostFormulaTest, AWholeResultIsTruncatedAndSaturates) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  // The real value 4.782969 is cut to 4, not rounded to 5.
  EXPECT_EQ(EvaluateFormula("GetWinFeatFunction", 0, 10, 3), 4);
  // Its return type is float, so the fraction is kept.
  EXPECT_EQ(EvaluateFormula("GetPvpEarnings", 0, 100, 40), 0.3);
  EXPECT_GT(GetPvpLootMoneyFunction(kLargest, 1, 40), kLargest);
  EXPECT_EQ(EvaluateFormula("GetPvpLootMoneyFunction", kLargest, 1, 40), kLargest);
  // The levels lie further apart than an int can hold, and with nothing to loot the result must
  // still be 0.
  EXPECT_EQ(EvaluateFormula("GetPvpLootAssetsFunction", 0, -kLargest, kLargest), 0);

  EXPECT_EQ(EvaluateFormula("GetPvpStar", 1, 0, 0), 0);
  EXPECT_THAT(game.Faults(), ElementsAre(HasSubstr("GetPvpStar")));
}

}  // namespace

}  // namespace drossmere::headless
