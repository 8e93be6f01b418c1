#include "headless/server/Server.h"

namespace drossmere {
namespace headless {

void AddResearch(Catalogue&) {}

}  // namespace headless
}  // namespace drossmere
