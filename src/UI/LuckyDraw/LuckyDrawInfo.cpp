/*
 * Picks the explanation by lottery: Diamonds takes the LuckyDrawInfo_Gold text, and any other
 * value, None included, takes LuckyDrawInfo_Money.
 */
#include "UI/LuckyDraw/LuckyDrawInfo.h"

#include "host/Util.h"

namespace drossmere {

void LuckyDrawInfo::Init(LuckyDrawAnim::Lottery lottery) {
  Find<Label>("Panel/Text")
      .SetLabelText(Util::GetStringManager(lottery == LuckyDrawAnim::Lottery::Diamonds
                                               ? "LuckyDrawInfo_Gold"
                                               : "LuckyDrawInfo_Money"));
}

}  // namespace drossmere
