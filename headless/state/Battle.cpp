#include "headless/state/Loader.h"

namespace drossmere::headless {

void LoadBattle(Loader&) {}

}  // namespace drossmere::headless
