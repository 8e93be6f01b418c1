#pragma once

#include <string>
#include <string_view>

#include "Enum/MEDAL_CARDCOLOR.h"
#include "host/Widgets.h"

// The face of a medal card, which the medal screens and the lottery's results share: suit marks
// and star marks in two opposite corners, a picture with its shadow, and a name.

namespace drossmere {

/// A name in the colour of its quality.
std::string CardName(int quality, std::string_view name);

/// Tints the picture's shadow, as every card has it from its start.
void DimCardShadow(Object card);

/// Fills what every card shows of a medal or an item: name, picture, suits, background and the
/// colour of the corner marks.
void ShowCardFace(Object card, std::string_view name, std::string_view image, int quality,
                  MEDAL_CARDCOLOR suit);

/// Both corner marks.
void ShowCardStars(Object card, std::string_view mark);

}  // namespace drossmere
