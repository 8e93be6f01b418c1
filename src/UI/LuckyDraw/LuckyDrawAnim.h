#pragma once

#include <cstddef>
#include <vector>

#include "host/Component.h"
#include "host/tables/Medals.h"

namespace drossmere {

/// The medal lotteries: the prices and free draw of a lottery, and the deal and flip of what a draw
/// brought.
class LuckyDrawAnim final : public Component {
 public:
  enum class Lottery { None = 0, Diamonds = 1, Coins = 2 };
  enum class Count { One = 1, Ten = 2 };

  /// The free single draw of a lottery, as `LuckDrawAttribute` numbers it.
  static constexpr int FreeDrawOf(Lottery lottery) { return lottery == Lottery::Coins ? 3 : 1; }
  /// The row of `TableLuckDrawMedal` that prices a draw.
  static constexpr int PriceRowOf(Lottery lottery, Count count) {
    return static_cast<int>(lottery) * (count == Count::Ten ? 10 : 1);
  }

  /// Shows a lottery's prices and its free draw.
  void UpdateBtnMoney(Lottery lottery);
  /// Deals what a draw brought: an item id for a single draw, ten for a ten-draw.
  void Init(Count count, const std::vector<int>& itemIds);

 private:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

  void ShowAtRest();
  void ShowFreeDraw();
  void ShowPrice(Object button, int priceRow);
  const LuckDrawMedalRow* PriceOf(Count count) const;

  void OnClickOne();
  void OnClickTen();
  void OnClickAgain();
  void OnClickOk();
  void OnClickHint();
  /// The close button and a tap around the panel, which wait for the draw to end.
  void OnClickExit();
  /// Sends a draw once its price is held; only the coin lottery waits for a bought shortfall.
  void Draw(Count count);
  void SendDraw(Count count, Lottery lottery);

  void Deal();
  void DealCard(std::size_t n);
  void OnDealt(Object card, double scale);
  void OnHalfFlipped(Object card, double scale);
  void OnFlipped();
  void EndDraw();

  Lottery m_LuckyType = Lottery::None;
  Count m_Type = Count::One;
  std::vector<int> m_DataIds;
  std::size_t m_Count = 1;
  std::vector<Object> m_Effects;
  bool m_Anim = false;
  /// A draw's timers and tweens, which a later draw drops.
  Run m_Draw;
  Object m_Result;
  Object m_Card;
  Label m_Time;
};

}  // namespace drossmere
