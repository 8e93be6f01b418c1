#include "Config/Screens.h"

#include <cassert>

namespace drossmere {

namespace {

Screens* current = nullptr;

}  // namespace

Screens::Screens() {
  assert(!current && "one Layer at a time");
  current = this;
}

Screens::~Screens() { current = nullptr; }

Screens& Screens::Current() {
  assert(current && "no Layer is running");
  return *current;
}

}  // namespace drossmere
