/*
 * Looks a formula up by name, runs it on three whole numbers and, where its descriptor declares an
 * int, passes the result through the saturating conversion.
 */
#include "headless/server/Formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Commonality/CommonalityFormula.h"
#include "headless/Client.h"

namespace drossmere::headless {

double EvaluateFormula(std::string_view name, int first, int second, int third) {
  const auto formula = CommonalityFormula::FindFormula(name);
  const auto* const descriptor = CommonalityFormula::FindDescriptor(Join(name, "_Args"));
  if (!formula || !descriptor) {
    Host().journal.Fault(Join("there is no formula ", name));
    return 0;
  }
  const double result = formula(first, second, third);
  return descriptor->returnType == "int" ? Saturated(result) : result;
}

int Saturated(double value) {
  // The lowest int is left out, since it marks an unset cell.
  constexpr double kLargest = std::numeric_limits<int>::max();
  // NaN is caught first, because clamp would hand it back and its conversion to int is undefined.
  // 3e9 becomes 2147483647, and -2.9 becomes -2.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace drossmere::headless
