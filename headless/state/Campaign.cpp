#include "headless/state/Loader.h"

namespace drossmere::headless {

void LoadCampaign(Loader&) {}

}  // namespace drossmere::headless

#include "host/stores/DataPveMap.h"

drossmere::DataPveMap& drossmere::DataPveMap::Instance() { return headless::Store<DataPveMap>(); }
