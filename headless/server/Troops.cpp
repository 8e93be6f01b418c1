#include "headless/server/Server.h"

namespace drossmere {
namespace headless {

void AddTroops(Catalogue&) {}

}  // namespace headless
}  // namespace drossmere
