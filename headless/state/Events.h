#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/stores/ActivityAttribute.h"
#include "host/stores/VisitAttribute.h"

namespace drossmere::headless {

/// What the server is running for the player, and what waits for the player's attention.
struct Events {
  std::vector<ActivityInfo> activities;
  bool rebateIsOpen = false;
  ActiveAttribute rebate;
};
FIELDS(Events, activities, rebateIsOpen, rebate);

class Fields;
/// A prize or a sale's entry, as the data gives it.
void Describe(Fields& in, ActivityInfo::Entry& entry);

/// The player whose city can be visited.
struct Neighbour : VisitAttribute {};
FIELDS(Neighbour, VisitPlayerInfo, HeroDatas, VisitLegion, VisitiLegionLv);

class Fields;
void Describe(Fields& in, HeroDetailInfo& hero);

}  // namespace drossmere::headless
