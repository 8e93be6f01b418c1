/*
 * Notes in the journal where the camera would move to; without an object it writes nothing.
 */
#include "host/GameTouch.h"

#include "headless/Client.h"

namespace drossmere {

using namespace headless;

void GameTouch::CityLookAt(Object object, bool) {
  if (!object) return;
  const Vector3 at = object.GetPosition();
  Host().journal.Add(Journal::Kind::Remark, Join("The camera moves to ", at.x, ", ", at.y));
}

}  // namespace drossmere
