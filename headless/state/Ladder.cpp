#include "headless/state/Loader.h"

namespace drossmere::headless {

void LoadLadder(Loader&) {}

}  // namespace drossmere::headless

#include "host/stores/HeroPathAttribute.h"

drossmere::HeroPathAttribute& drossmere::HeroPathAttribute::Instance() {
  return headless::Store<HeroPathAttribute>();
}
