/*
 * Shows one tier of a recharge rebate at a time: its progress, its rewards and the button that
 * fits its state. OnShow starts at the tier after the last one taken, and a drag moves to a
 * neighbour. Both go through Init, which sets m_Row and m_Tier together, so that claiming and
 * dragging work on the tier in view. Tiers count from 1, and the totals come from the shared
 * ActiveAttribute.
 */
#include "UI/UI_CHANGE/Change.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/Tips/EquipTips.h"
#include "UI/Tips/ItemTips.h"
#include "host/GGameClientMessages.h"
#include "host/QFGame.h"
#include "host/TABLE.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/stores/ActivityAttribute.h"
#include "host/stores/DataHero.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr PromptType kNotTheNextTier{110219};
constexpr double kPageDistance = 10;
constexpr double kFadeSeconds = 0.5;
constexpr int kCellsThatFit = 4;

/// Recharge and reward together, in percent of the recharge, to two places, half away from 0. The
/// recharge must be above 0.
double WorthPercent(const RechargeActiveRow& row) {
  // Summed in 64 bits: times 10000, a total of 214749 would already overflow 32 bits.
  const std::int64_t tenThousandths = (std::int64_t{row.worth} + row.clac) * 10000;
  // Adding half the divisor before dividing rounds to the nearest; doubling both sides keeps that
  // half whole. A recharge of 300 with a reward of 50 gives 7000300 / 600, so 11667, shown as
  // 116.67. A negative value is rounded by its size and gets its sign back.
  const std::int64_t hundredths =
      tenThousandths < 0 ? -ScaleDown(-2 * tenThousandths + row.clac, 1, 2 * std::int64_t{row.clac})
                         : ScaleDown(2 * tenThousandths + row.clac, 1, 2 * std::int64_t{row.clac});
  return static_cast<double>(hundredths) / 100;
}

int TierCount() { return static_cast<int>(TableManager::TableRechargeActive().Count()); }

}  // namespace

void Change::OnStart() {
  // While this is null a click on Claim does nothing, until Init has found a row.
  m_Row = nullptr;
  m_Tier = 0;
  m_PageLocked = false;
  BindClick("Panel/Bg/Close", &Change::OnClickClose);
  BindClick("Panel/Tier/Claim", &Change::OnClickClaim);
  BindClick("Panel/Tier/Recharge", &Change::OnClickRecharge);

  // A single tier has no neighbour, so it gets neither drag handlers nor arrows.
  if (TierCount() > 1) {
    const Object area = Find("Panel/Tier");
    LuaUIEventListener::onPress(area, Callback(&Change::OnPress));
    LuaUIEventListener::OnDrag(area, Callback(&Change::OnDrag));
    const Object arrow = Find("Panel/Arrow");
    for (const auto& [name, x] : {std::pair{"Left", -300.0}, std::pair{"Right", 300.0}}) {
      const Object mark = AddRow(area, arrow, Join("Swipe", name));
      mark.SetLocalPosition({x, 0, 0});
    }
  }
  Util::SetCountDown(Find("Panel/Time/Label"), ActiveAttribute::Instance().ActiveOverTimeCallBack);
}

void Change::OnShow() {
  const ActiveAttribute& rebate = ActiveAttribute::Instance();
  // CurReward is the last tier taken, so with 2 taken the screen opens at tier 3.
  Init(rebate.TotalNum, rebate.CurReward + 1);
}

void Change::Init(std::int64_t recharged, int tier) {
  const int count = TierCount();
  // Once every tier is taken the last one stays in view, with nothing left to do.
  const int shown = std::min(tier, count);
  const RechargeActiveRow* row = TableManager::TableRechargeActive().GetElement(shown);
  // Without a row nothing changes: the screen, m_Row and m_Tier still agree on the tier shown
  // before.
  if (!row) return;
  m_Row = row;
  m_Tier = shown;

  const auto bar = Find<Slider>("Panel/Tier/Bar");
  bar.SetValue(Fraction(recharged, row->clac));
  bar.FindChild<Label>("Label").SetLabelText(OutOf(recharged, row->clac));

  const auto text = Find<Label>("Panel/Tier/Text");
  // WorthPercent divides by the recharge, so a tier that asks for none shows 0 instead.
  text.SetLabel(row->clac, row->worth, row->clac > 0 ? WorthPercent(*row) : 0);
  text.SetAlpha(0);
  Util::UtilTweenAlpha(text, kFadeSeconds, 1);

  // At most one button shows, and none for a taken tier. With tier 2 taken and 500 recharged, tier
  // 3 at 300 offers Claim, and a tier at 800 offers Recharge. A later tier that is reached offers
  // Claim as well; OnClickClaim keeps the order.
  const bool isTaken = ActiveAttribute::Instance().CurReward >= m_Tier;
  const bool isReached = recharged >= row->clac;
  Find("Panel/Tier/Claim").SetActive(!isTaken && isReached);
  Find("Panel/Tier/Recharge").SetActive(!isTaken && !isReached);
  ShowRewards(*row);
}

void Change::ShowRewards(const RechargeActiveRow& row) {
  // The rewards for the owner of a hero come first, tinted by their quality.
  struct Reward {
    int itemId;
    int amount;
    bool isForHero;
  };
  std::vector<Reward> rewards;
  if (const HeroRef hero = DataHero::Instance().GetHeroInfo()) {
    for (const Int3& reward : row.rewardsbyhero) {
      // In these rows field1 is the hero's table id, field2 the item and field3 the amount.
      // Without a hero only the common rewards are listed.
      if (reward.field1 == hero->TableId) rewards.push_back({reward.field2, reward.field3, true});
    }
  }
  for (const Int2& reward : row.rewards) rewards.push_back({reward.field1, reward.field2, false});

  const auto grid = Find<Grid>("Panel/Tier/Rewards/Panel/Grid");
  FillGrid(grid, Find("Panel/Cell"), rewards, [this](Object cell, const Reward& reward) {
    BindClick(cell, &Change::OnClickItem, reward.itemId);
    cell.FindChild<Label>("Num").SetLabelText(Join("x", reward.amount));
    const ItemRow* item = TableManager::TableItem().GetElement(reward.itemId);
    if (!item) return;
    cell.FindChild<Sprite>("Icon").SetSpriteName(item->Image3D);
    cell.FindChild("Mark").SetActive(TABLE::IsEquipDebris(item->Type));
    if (reward.isForHero) cell.FindChild("Bg").SetColor(QualityColor(item->Quality));
  });
  Util::ClosePanelSlide(kCellsThatFit, grid, Find<ScrollPanel>("Panel/Tier/Rewards/Panel"));
  // The arrow appears from the fifth reward on.
  Find("Panel/Tier/Rewards/Arrow").SetActive(std::ssize(rewards) > kCellsThatFit);
}

void Change::OnPress(bool pressed) {
  // Only letting go unlocks paging, so one press turns one page at most.
  if (!pressed) m_PageLocked = false;
}

void Change::OnDrag(double x, double /*y*/) {
  // The first drag event of a press takes the lock, whatever its distance; later ones return here.
  if (std::exchange(m_PageLocked, true)) return;
  const int count = TierCount();
  int tier = m_Tier;
  // Dragging right goes back and left goes on: from tier 3, an x of 12 leads to 2 and -12 to 4,
  // while exactly 10 either way stays.
  if (x > kPageDistance) {
    tier = m_Tier - 1;
  } else if (x < -kPageDistance) {
    tier = m_Tier + 1;
  }
  // There is no wrapping: tier 0 and the one past the last are dropped.
  if (tier == m_Tier || tier < 1 || tier > count) return;
  Init(ActiveAttribute::Instance().TotalNum, tier);
}

void Change::OnClickItem(int itemId) {
  const ItemRow* item = TableManager::TableItem().GetElement(itemId);
  if (!item) return;
  if (TABLE::IsEquip(item->Type) || TABLE::IsEquipDebris(item->Type)) {
    auto& tips = Open<EquipTips>();
    tips.ClearGrid();
    tips.ResetItemInfo();
    tips.InitByData(*item);
  } else {
    Open<ItemTips>().InitByData(*item);
  }
}

/// The server decides; only the order of the tiers is checked here.
void Change::OnClickClaim() {
  if (!m_Row) return;
  // With 2 tiers taken only index 3 passes; a later tier gets the prompt even when its recharge is
  // reached.
  if (m_Row->index != ActiveAttribute::Instance().CurReward + 1) {
    return ShowPrompt(kNotTheNextTier);
  }
  // This only sends the request; CurReward and the buttons stay as they are here.
  GGameClientMessages::GetReward(m_Row->index);
}

void Change::OnClickRecharge() {
  OnClickClose();
  GameUI::openUI(UI_SHOP);
  // The lambda captures nothing, so it does not depend on this screen, which was closed above.
  QFGame::MainLooper(1, [] { CityMain::OnOpenProp_impl(CityMain::ShopTab::Recharge); });
}

}  // namespace drossmere
