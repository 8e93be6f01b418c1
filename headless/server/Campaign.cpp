#include "headless/server/Server.h"

namespace drossmere {
namespace headless {

void AddCampaign(Catalogue&) {}

}  // namespace headless
}  // namespace drossmere
