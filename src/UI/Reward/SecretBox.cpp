/*
 * Offers a chest to be opened as it is or with luck, and sends the choice as a number. Init runs
 * on each show and labels the luck button with one key if the player holds any, or else with the
 * key's price, which it keeps in m_KeyPrice. OnClickLuck checks the stock again and falls back on
 * that price.
 */
#include "UI/Reward/SecretBox.h"

#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/ActivityAttribute.h"
#include "host/stores/DataItem.h"
#include "host/tables/Goods.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr int kOpenAsItIs = 1;
constexpr int kOpenWithLuck = 2;

const CommodityRow* KeyGoods() {
  for (const CommodityRow& row : TableManager::Tablecommodity().Datas()) {
    if (row.itemTableId == ITEM_ID::LUCK_KRY) return &row;
  }
  return nullptr;
}

}  // namespace

void SecretBox::OnStart() {
  BindClick("Panel/Normal", &SecretBox::OnClickNormal);
  BindClick("Panel/Luck", &SecretBox::OnClickLuck);
}

void SecretBox::OnShow() { Init(); }

void SecretBox::Init() {
  // Cleared first, so a price from an earlier show cannot outlast a change in stock or goods.
  m_KeyPrice.reset();
  const auto picture = Find<Sprite>("Panel/Luck/Icon");
  const auto label = Find<Label>("Panel/Luck/Label");
  if (DataItem::GetItemCount(ITEM_ID::LUCK_KRY) > 0) {
    picture.SetSpriteName(TableManager::GetItemImageString(ITEM_ID::LUCK_KRY));
    label.SetLabelText(1);
    return;
  }
  const CommodityRow* goods = KeyGoods();
  if (!goods) return;
  picture.SetSpriteName(TableManager::GetItemImageString(goods->Attr.field1));
  // Has a value here, since the goods it looks up were found just above.
  m_KeyPrice = FindKeyPrice();
  label.SetLabelText(*m_KeyPrice);
}

std::optional<std::int64_t> SecretBox::FindKeyPrice() {
  const CommodityRow* goods = KeyGoods();
  if (!goods) return std::nullopt;
  return ActivityAttribute::GetPrice(goods->index, goods->Attr.field2);
}

void SecretBox::OnClickNormal() {
  GGameClientMessages::AskOpenReward(kOpenAsItIs);
  OnClickClose();
}

// The price is in gold, whatever the picture shows.
void SecretBox::OnClickLuck() {
  if (!Util::CheckItemNotNotify(ITEM_ID::LUCK_KRY, 1)) {
    // Needed when a key was held at Init but is gone by the click: no price was stored then.
    if (!m_KeyPrice) m_KeyPrice = FindKeyPrice();
    if (!m_KeyPrice || !Util::CheckItemPrompt(ITEM_ID::GOLD, *m_KeyPrice, true)) return;
  }
  GGameClientMessages::AskOpenReward(kOpenWithLuck);
  OnClickClose();
}

}  // namespace drossmere
