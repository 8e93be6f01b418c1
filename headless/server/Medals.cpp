#include "headless/state/Medals.h"

#include <vector>

#include "UI/LuckyDraw/LuckyDrawAnim.h"
#include "UI/LuckyDraw/LuckyDrawInfo.h"
#include "headless/server/Server.h"
#include "headless/state/Equipment.h"
#include "headless/state/Items.h"
#include "host/GGameClientMessages.h"
#include "host/RandomUtil.h"
#include "host/stores/LuckDrawAttribute.h"

namespace drossmere {

namespace headless {

namespace {

using Lottery = LuckyDrawAnim::Lottery;
using Count = LuckyDrawAnim::Count;

constexpr int kDiamondFreeDraw = 1;
constexpr int kCoinFreeDraw = 3;

/// What a draw may bring: every medal-type item.
std::vector<int> Prizes() {
  std::vector<int> prizes;
  for (const ItemRow& row : TableManager::TableItem().Datas()) {
    if (row.Type == ITEMTYPE::Medal) prizes.push_back(row.index);
  }
  return prizes;
}

/// Charges a draw, or takes a free single draw when one is waiting, and deals the prizes.
void AnswerDraw(Lottery lottery, Count count) {
  const int freeDraw = lottery == Lottery::Coins ? kCoinFreeDraw : kDiamondFreeDraw;
  const int priceRow = static_cast<int>(lottery) * (count == Count::Ten ? 10 : 1);
  const LuckDrawMedalRow* const price = TableManager::TableLuckDrawMedal().GetElement(priceRow);
  auto& state = Store<Lotteries>();
  if (count == Count::One && LuckDrawAttribute::Instance().IsFreeDraw(freeDraw)) {
    state.freeDraws[freeDraw].Start(state.freeDrawSeconds[freeDraw]);
  } else if (!price || !Pay(price->NeedMoney)) {
    return Remark("Refused: the draw is not paid for");
  }

  const std::vector<int> prizes = Prizes();
  if (prizes.empty()) return Remark("Refused: the lottery has nothing to give");
  std::vector<int> drawn;
  for (int n = count == Count::Ten ? 10 : 1; n > 0; --n) {
    const auto drawnIndex = RandomUtil::RangeRandom(0, static_cast<int>(prizes.size()) - 1);
    const int prize = prizes[static_cast<std::size_t>(drawnIndex)];
    GrantItem(prize);
    drawn.push_back(prize);
  }
  Get<LuckyDrawAnim>().Init(count, drawn);
}

void OnLottery(const Arguments& arguments) {
  if (!IsOpen(UI_LUCKYDRAW)) throw CommandError("a lottery is chosen on the lucky draw window");
  const auto lottery =
      arguments.Choice(0, {"diamonds", "coins"}) == 0 ? Lottery::Diamonds : Lottery::Coins;
  Open<LuckyDrawAnim>().UpdateBtnMoney(lottery);
}

}  // namespace

void AddMedals(Catalogue& catalogue) {
  catalogue.Event("lottery diamonds|coins", "choose a lottery on the lucky draw window", OnLottery);
  catalogue.Sample(UI_LUCKYDRAWANIM,
                   [] { Open<LuckyDrawAnim>().UpdateBtnMoney(Lottery::Diamonds); });
  catalogue.Sample(UI_LUCKYDRAW_INFO, [] { Open<LuckyDrawInfo>().Init(Lottery::Diamonds); });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::OnLuckyDraw_One() {
  Send(Call("OnLuckyDraw_One"), [] { AnswerDraw(Lottery::Diamonds, Count::One); });
}

void GGameClientMessages::OnLuckyDraw_One_Money() {
  Send(Call("OnLuckyDraw_One_Money"), [] { AnswerDraw(Lottery::Coins, Count::One); });
}

void GGameClientMessages::OnLuckyDraw_Ten() {
  Send(Call("OnLuckyDraw_Ten"), [] { AnswerDraw(Lottery::Diamonds, Count::Ten); });
}

void GGameClientMessages::OnLuckyDraw_Ten_Money() {
  Send(Call("OnLuckyDraw_Ten_Money"), [] { AnswerDraw(Lottery::Coins, Count::Ten); });
}

}  // namespace drossmere
