#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/GuideManager.h"
#include "host/tables/Growth.h"

namespace drossmere::headless {

struct GuideStep : GuideStepRow {
  std::string target;  ///< The path of a widget of the hub.
  std::string skipRule;
  std::vector<int> skipArguments;
};
FIELDS(GuideStep, Type, Text, Arrow, InterfaceType, Region, target, skipRule, skipArguments);

/// The one tutorial that this host knows.
struct SampleGuide {
  std::vector<GuideStep> steps;
};
FIELDS(SampleGuide, steps);

struct Growth {
  std::map<int, std::vector<int>> hintsByLevel;
  std::vector<GrowGuideRow> advice;
};
FIELDS(Growth, hintsByLevel, advice);

}  // namespace drossmere::headless
