#pragma once

#include <string_view>

/// What a raid on another player wins and loses. The host looks these up by name, and it is the
/// host that turns a result into a whole number.
namespace drossmere::CommonalityFormula {

/// The feat that the winner gains, from 1 to 30. `dieCount` is the population killed.
double GetWinFeatFunction(int dieCount, int winRank, int failRank);
/// The feat that the loser gives up, from 1 to 30.
double GetFailFeatFunction(int dieCount, int winRank, int failRank);
/// The share of the loot that an attack earns. `isWin` is 1 for a win.
double GetPvpEarnings(int isWin, int targetAllPopulation, int targetDiePopulation);
/// The coins taken from the target's store, with no upper bound.
double GetPvpLootMoneyFunction(int targetMoney, int ownRank, int enemyRank);
/// The coins taken from the target's vault, with no upper bound.
double GetPvpLootAssetsFunction(int targetAssetsMoney, int ownRank, int enemyRank);

/// Tells the host how to call a formula.
struct Descriptor {
  std::string_view returnType;  ///< "int" or "float".
  std::string_view args;        ///< In calling order, as in "int ownRank,int enemyRank".
};

using Formula = double (*)(int, int, int);

/// Null when no formula has that name.
Formula FindFormula(std::string_view name);
/// The key is a formula's name followed by "_Args"; null for any other.
const Descriptor* FindDescriptor(std::string_view key);

}  // namespace drossmere::CommonalityFormula
