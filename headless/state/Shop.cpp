#include "headless/state/Loader.h"

namespace drossmere::headless {

void LoadShop(Loader&) {}

}  // namespace drossmere::headless
