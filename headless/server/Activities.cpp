#include "headless/server/Activities.h"

#include "headless/server/Server.h"
#include "host/stores/ActivityAttribute.h"

namespace drossmere {

namespace headless {

void CountInRebate(std::int64_t gold) {
  if (!ActiveAttribute::IsOpenActive()) return;
  ActiveAttribute::Instance().TotalNum += gold;
}

void AddActivities(Catalogue&) {}

}  // namespace headless

}  // namespace drossmere
