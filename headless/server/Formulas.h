#pragma once

#include <string_view>

namespace drossmere::headless {

/// Evaluates one of the layer's formulas by name. A result that its descriptor declares "int" is
/// truncated and held to the range of an `int`. An unknown name is a fault, and gives 0.
double EvaluateFormula(std::string_view name, int first, int second, int third);

/// Truncated, and held to the range of an `int`; 0 for what is no number.
int Saturated(double value);

}  // namespace drossmere::headless
