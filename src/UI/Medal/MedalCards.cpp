/*
 * Fills a card through the names of its children, so a card object needs Name, Image and Shadow,
 * and Suit, Bg and Star each with 1 and 2 appended. ShowCardFace colours the star labels but
 * leaves their text to ShowCardStars, so the two can run in either order.
 */
#include "UI/Medal/MedalCards.h"

#include "host/Text.h"
#include "host/Util.h"
#include "host/tables/Medals.h"

namespace drossmere {

namespace {

constexpr Color kShadow{0.004, 0.004, 0.004, 0.47};
constexpr Color kBlackSuit = kBlack;
constexpr Color kRedSuit = kRed;

}  // namespace

std::string CardName(int quality, std::string_view name) {
  // The label markup opens with the quality's hex colour in brackets, and [-] ends it.
  return Join("[", Util::getColorByItemQuality(quality), "]", name, "[-]");
}

void DimCardShadow(Object card) { card.FindChild<Sprite>("Shadow").SetColor(kShadow); }

void ShowCardFace(Object card, std::string_view name, std::string_view image, int quality,
                  MEDAL_CARDCOLOR suit) {
  card.FindChild<Label>("Name").SetLabelText(name);
  card.FindChild<Sprite>("Image").SetSpriteName(image);
  // The shadow is the picture's own sprite; its dark look comes from the tint in DimCardShadow.
  card.FindChild<Sprite>("Shadow").SetSpriteName(image);

  const std::string suitSprite = TableManager::GetCardColorByIndex(suit);
  const Color background = Util::GetRgbByHex(Util::getColorByItemQuality(quality));
  for (const char* const side : {"1", "2"}) {
    card.FindChild<Sprite>(Join("Suit", side)).SetSpriteName(suitSprite);
    card.FindChild<Sprite>(Join("Bg", side)).SetColor(background);
    const auto stars = card.FindChild<Label>(Join("Star", side));
    switch (suit) {
      case MEDAL_CARDCOLOR::Spades:
      case MEDAL_CARDCOLOR::Titoni:
        stars.SetColor(kBlackSuit);
        break;
      case MEDAL_CARDCOLOR::Hearts:
      case MEDAL_CARDCOLOR::Diamond:
        stars.SetColor(kRedSuit);
        break;
      // Without a suit the star labels keep the colour they have.
      case MEDAL_CARDCOLOR::NONE:
        break;
    }
  }
}

void ShowCardStars(Object card, std::string_view mark) {
  card.FindChild<Label>("Star1").SetLabelText(mark);
  card.FindChild<Label>("Star2").SetLabelText(mark);
}

}  // namespace drossmere
