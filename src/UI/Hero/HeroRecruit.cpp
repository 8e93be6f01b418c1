/*
 * Offers heroes for recruiting on three cards. UpdateCards gives the first rows of the hero table
 * to the cards, and each card shows its hero, the price and whether the hero is owned. A tap leads
 * through OnClickSelf to a prompt, and only a confirmed one sends the request. Price and required
 * level depend on how many heroes the player owns, not on which one is chosen.
 */
#include "UI/Hero/HeroRecruit.h"

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Rows.h"
#include "UI/Hero/GearRules.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataHero.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmRecruit{600105};
constexpr PromptType kAlreadyOwned{600107};
constexpr PromptType kLevelTooLow{600108};
/// The panel always offers three heroes.
constexpr int kCards = 3;

int HeroesOwned() { return static_cast<int>(DataHero::Instance().Heros.size()); }

/// The price and level of the next recruit; null when there is none.
const HeroCallRow* NextRecruit() {
  // Rows are numbered by the recruit they are for: with two heroes owned, row 3 applies.
  return TableManager::TableHeroCall().GetElement(HeroesOwned() + 1);
}

}  // namespace

void HeroRecruit::OnStart() {
  m_Cards.clear();
  const Grid grid = Find<Grid>("Panel/Recruit/Grid");
  // Emptying the grid first keeps a restart from adding three more cards to the old ones.
  grid.ClearChildren();
  for (int card = 0; card < kCards; ++card) {
    m_Cards.push_back(AddRow<RecruitItem>(grid, Find("Panel/Recruit/Card"), Join("Card", card)));
  }
  grid.Reposition();
}

// With fewer rows, the last cards keep what the template shows.
void HeroRecruit::UpdateCards() {
  auto card = m_Cards.begin();
  for (const HeroRow& row : TableManager::TableHero().Datas()) {
    // Rows after the third have no card.
    if (card == m_Cards.end()) break;
    (*card++)->Init(row);
  }
}

void RecruitItem::OnStart() {
  m_Data = nullptr;
  m_Create = false;
  BindClick(Root(), &RecruitItem::OnClickSelf);
}

void RecruitItem::Init(const HeroRow& row) {
  // Only the address is kept, and later taps read through it, so the row must outlive the card.
  m_Data = &row;
  ShowHeroCard(Root(), row);
  // Once every recruit in the table is used up, the price label keeps its former text.
  if (HeroesOwned() < static_cast<int>(TableManager::TableHeroCall().Count())) {
    if (const HeroCallRow* const next = NextRecruit()) {
      Find<Label>("Price/Label").SetLabelText(next->goldneed);
    }
  }
  if (!m_Create && !row.Bone.empty()) {
    // Init may run again on the same card, and the flag keeps it from adding a second model. It is
    // set only when a model was made, so a failed attempt is repeated next time.
    m_Create = static_cast<bool>(AddModel(Find("Model"), row.Bone.front()));
  }

  const bool owned = DataHero::Instance().GetHeroByTableId(row.index) != nullptr;
  Find("Price").SetActive(!owned);
  Find("Owned").SetActive(owned);
  // The condition holds the ownership found now, so the card needs another Init after a recruit.
  Find<Checkbox>("Check").SetLuaConditions([owned](bool) { return !owned; });
}

// The checkbox refuses an owned hero, but the card still answers a tap.
void RecruitItem::OnClickSelf() {
  if (!m_Data) return;
  // Ownership is asked again at the tap, as it may have changed since Init. This check comes
  // first, so an owned hero gets its own message rather than one about the level.
  if (DataHero::Instance().GetHeroByTableId(m_Data->index)) return ShowPrompt(kAlreadyOwned);
  const HeroCallRow* const next = NextRecruit();
  if (!next) return;
  if (next->levelneed > PlayerInfo::Instance().Level) {
    // The prompt gets the level needed and the number of the recruit, 3 for a player with two
    // heroes.
    return ShowPrompt(kLevelTooLow, next->levelneed, HeroesOwned() + 1);
  }
  ShowPrompt(kConfirmRecruit, Callback(&RecruitItem::OnYes, m_Data->index), next->goldneed,
             m_Data->Name);
}

void RecruitItem::OnYes(PromptButton button, int heroTableId) {
  // Nothing is changed on the card here; it shows the new hero as owned only after another Init.
  if (button == PromptButton::Confirm) GGameClientMessages::SelHero(heroTableId);
}

}  // namespace drossmere
