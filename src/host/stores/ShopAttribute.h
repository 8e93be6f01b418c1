#pragma once

#include <string>

/// What the shop sells, and for how much.
namespace drossmere::ShopAttribute {

/// What one purchase of stamina costs, as text for a prompt.
std::string GetBuyCpNeedItem();
/// What one purchase of attacks on other players costs, as text for a prompt.
std::string GetPvpCountNeedItem();

}  // namespace drossmere::ShopAttribute
