#include "headless/server/Server.h"
#include "host/GGameClientMessages.h"

namespace drossmere {
namespace headless {

void AddLadder(Catalogue&) {}

}  // namespace headless

using namespace headless;

void GGameClientMessages::AskHeroPathData_Blocking() { Send(Call("AskHeroPathData_Blocking")); }

}  // namespace drossmere
