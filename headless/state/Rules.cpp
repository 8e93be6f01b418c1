/*
 * Loads the StandInRules figures from their sample file and hands them out read-only.
 */
#include "headless/state/Rules.h"

#include "headless/Client.h"
#include "headless/state/Loader.h"

namespace drossmere::headless {

const StandInRules& Rules() { return Store<StandInRules>(); }

void LoadRules(Loader& load) { load.File<StandInRules>("samples/Rules.json"); }

}  // namespace drossmere::headless
