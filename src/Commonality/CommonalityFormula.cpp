/*
 * Works out the feat and loot of a raid and offers the formulas by name through one table. Each
 * entry ties a name to its function and to the descriptor that tells a caller the types and order
 * of the arguments. Feat and coin amounts are scaled by the rank difference, while the earned
 * share depends on the attack's stars.
 */
#include "Commonality/CommonalityFormula.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace drossmere::CommonalityFormula {

namespace {

constexpr double kLeastFeat = 1;
constexpr double kMostFeat = 30;
constexpr double kStoreShare = 0.2;
constexpr double kVaultShare = 0.4;
// Indexed by the star count from GetPvpStar, so it needs an entry for each of 0 to 3.
constexpr std::array kEarningsByStars{0.0, 0.3, 0.6, 1.0};

struct Entry {
  std::string_view name;
  Formula formula;
  Descriptor descriptor;
};

constexpr std::string_view kDescriptorSuffix = "_Args";
// The argument text must follow the parameter order of its function, since the shared function
// type carries no names.
constexpr Entry kEntries[]{
    {"GetWinFeatFunction", GetWinFeatFunction, {"int", "int dieCount,int winRank,int failRank"}},
    {"GetFailFeatFunction", GetFailFeatFunction, {"int", "int dieCount,int winRank,int failRank"}},
    {"GetPvpEarnings",
     GetPvpEarnings,
     {"float", "int isWin,int targetAllPopulation,int targetDiePopulation"}},
    {"GetPvpLootMoneyFunction",
     GetPvpLootMoneyFunction,
     {"int", "int targetMoney,int ownRank,int enemyRank"}},
    {"GetPvpLootAssetsFunction",
     GetPvpLootAssetsFunction,
     {"int", "int targetAssetsMoney,int ownRank,int enemyRank"}},
};

const Entry* FindEntry(std::string_view name) {
  const auto* const found = std::ranges::find(kEntries, name, &Entry::name);
  return found == std::end(kEntries) ? nullptr : found;
}

/// A tenth less for each rank that one stands above the other, so that bullying pays badly.
double RankWeight(double rank, double otherRank) { return std::pow(0.9, rank - otherRank); }

/// A lost attack still earns stars for killing over 30 % and over 50 % of the target.
std::size_t GetPvpStar(int isWin, std::int64_t all, std::int64_t killed) {
  if (isWin == 1) return 3;
  // The shares are compared by multiplying 64-bit whole numbers, which avoids rounding and int
  // overflow. Of a target of 100, killing 30 earns no star, 31 to 50 earns one, and 51 earns two.
  if (killed * 10 <= all * 3) return 0;
  return killed * 2 <= all ? 1 : 2;
}

}  // namespace

double GetWinFeatFunction(int dieCount, int winRank, int failRank) {
  // At equal ranks, 50 killed gives 50 / 5 + 10 = 20.
  return std::clamp(dieCount / 5.0 + 10 * RankWeight(winRank, failRank), kLeastFeat, kMostFeat);
}

double GetFailFeatFunction(int dieCount, int winRank, int failRank) {
  // Here more kills lower the result: at equal ranks, 50 killed gives 20 - 5 = 15, and 200 gives
  // 0, which is raised to 1.
  return std::clamp(20 * RankWeight(winRank, failRank) - dieCount / 10.0, kLeastFeat, kMostFeat);
}

double GetPvpEarnings(int isWin, int targetAllPopulation, int targetDiePopulation) {
  return kEarningsByStars[GetPvpStar(isWin, targetAllPopulation, targetDiePopulation)];
}

double GetPvpLootMoneyFunction(int targetMoney, int ownRank, int enemyRank) {
  // With 1000 coins and an attacker two ranks above, this is 1000 x 0.2 x 0.81 = 162.
  return targetMoney * kStoreShare * RankWeight(ownRank, enemyRank);
}

double GetPvpLootAssetsFunction(int targetAssetsMoney, int ownRank, int enemyRank) {
  return targetAssetsMoney * kVaultShare * RankWeight(ownRank, enemyRank);
}

Formula FindFormula(std::string_view name) {
  const Entry* const entry = FindEntry(name);
  return entry ? entry->formula : nullptr;
}

const Descriptor* FindDescriptor(std::string_view key) {
  // The suffix must be checked first, as removing more characters than the key holds is undefined.
  if (!key.ends_with(kDescriptorSuffix)) return nullptr;
  key.remove_suffix(kDescriptorSuffix.size());
  const Entry* const entry = FindEntry(key);
  return entry ? &entry->descriptor : nullptr;
}

}  // namespace drossmere::CommonalityFormula
