#include "headless/server/Server.h"

namespace drossmere {
namespace headless {

void AddShell(Catalogue&) {}

}  // namespace headless
}  // namespace drossmere
