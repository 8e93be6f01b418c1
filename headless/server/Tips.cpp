#include "headless/server/Server.h"

namespace drossmere {
namespace headless {

void AddTips(Catalogue&) {}

}  // namespace headless
}  // namespace drossmere
