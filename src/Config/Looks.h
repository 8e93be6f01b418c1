#pragma once

#include <optional>
#include <string_view>

#include "host/Object.h"
#include "host/Widgets.h"
#include "host/stores/PlayerInfo.h"

// The colours and models that screens share.

namespace drossmere {

/// The background of a button that will do its job, and of one that will only say why it cannot.
inline constexpr Color kButtonBlue = Color::Rgb(100, 180, 255);
inline constexpr Color kButtonGrey{0.75, 0.75, 0.75};

/// Shows a player's head picture: the one that the player chose, or the uploaded one.
void ShowHead(Sprite picture, const PlayerProfile& player);

/// The colour of an item's quality.
Color QualityColor(int quality);

/// The frames of an item's cell: the one that its quality's colour tints, and the plain one.
inline constexpr std::string_view kQualityFrame = "icon_base03";
inline constexpr std::string_view kPlainFrame = "icon_base";

/// Which frame an item's cell shows: the quality's, or the plain one of the strengthening stone and
/// of what is not worn.
enum class ItemFrame { Quality, Plain };

/// Dresses the cell `item`: its `frame` in the colour of the quality, and the glow of an item at
/// its top level, in the item's colour, or none.
void ShowItemLook(Object item, Sprite frame, int quality, ItemFrame kind = ItemFrame::Quality,
                  std::optional<Color> glow = std::nullopt);

/// Puts a model into a screen, on the screen's drawing layer. One that does not load gives an
/// empty handle, through which nothing happens.
Object AddModel(Object parent, std::string_view resource);

/// Plays an effect once at an object, and then takes it away.
void PlayEffect(Object at, std::string_view effect);

/// A text that rises from an object for that long and is then gone.
void FloatText(Object from, std::string_view text, double seconds);

}  // namespace drossmere
