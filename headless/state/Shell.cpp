#include "headless/state/Loader.h"

namespace drossmere::headless {

void LoadShell(Loader&) {}

}  // namespace drossmere::headless
