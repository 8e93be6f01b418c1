#include "headless/server/Server.h"

namespace drossmere {
namespace headless {

void AddShop(Catalogue&) {}

}  // namespace headless
}  // namespace drossmere
