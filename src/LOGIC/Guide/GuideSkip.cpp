/*
 * Answers by rule name whether a tutorial goal is met, reading the player's current corps,
 * buildings and heroes. Evaluate picks the check and passes its arguments on; an empty optional
 * means no rule matched, which differs from a rule that answered false.
 */
#include "LOGIC/Guide/GuideSkip.h"

#include "host/stores/BuildStore.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataHero.h"

namespace drossmere::GuideSkip {

bool CheckCreatingSolider(int corpsId, int number) {
  return CorpsAttribute::GetCreatingCorpsNumber(corpsId) >= number;
}

bool CheckSoliderNumber(int corpsId, int number) {
  return CorpsAttribute::GetCorpsNumber(corpsId) >= number;
}

bool CheckHadBuild(int tableId) { return BuildStore::GetBuildMaxLevel(tableId) >= 1; }

bool CheckHadHero() { return !DataHero::Instance().Heros.empty(); }

std::optional<bool> Evaluate(std::string_view rule, std::span<const int> arguments) {
  // The count is compared before the indexing below, so arguments[1] is read only when two were
  // given.
  const auto is = [&](std::string_view name, std::size_t arity) {
    return rule == name && arguments.size() == arity;
  };
  if (is("CheckCreatingSolider", 2)) return CheckCreatingSolider(arguments[0], arguments[1]);
  if (is("CheckSoliderNumber", 2)) return CheckSoliderNumber(arguments[0], arguments[1]);
  if (is("CheckHadBuild", 1)) return CheckHadBuild(arguments[0]);
  if (is("CheckHadHero", 0)) return CheckHadHero();
  return std::nullopt;
}

}  // namespace drossmere::GuideSkip
