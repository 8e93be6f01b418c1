/*
 * Wires the quit dialog: two of its buttons close it, and the third leaves the game through
 * Util::exit.
 */
#include "UI/CityMainUI/Exit.h"

#include "host/Util.h"

namespace drossmere {

void Exit::OnStart() {
  BindClick("Panel/ExitBody/contiuebottom", &Exit::OnClickClose);
  BindClick("Panel/WindowBg/Close", &Exit::OnClickClose);
  LuaUIEventListener::onClick(Find("Panel/ExitBody/exitbottom"), Util::exit);
}

}  // namespace drossmere
