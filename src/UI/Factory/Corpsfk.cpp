/*
 * Ties a tap on the window's close button to OnClickClose.
 */
#include "UI/Factory/Corpsfk.h"

namespace drossmere {

void Corpsfk::OnStart() { BindClick("Panel/Bg/Close", &Corpsfk::OnClickClose); }

}  // namespace drossmere
