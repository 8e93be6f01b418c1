#include "headless/state/Loader.h"

namespace drossmere::headless {

void LoadResearch(Loader&) {}

}  // namespace drossmere::headless
