#pragma once

#include <array>
#include <string_view>

#include "Enum/BUILDTYPE.h"
#include "Enum/COMMODITY_TYPE.h"
#include "Enum/EQUIPPART.h"
#include "Enum/ITEMTYPE.h"
#include "Enum/PASSIVEBUFF_TYPE.h"

namespace drossmere {

/// The game's constants, whose values are the host's.
namespace Common {

// The host numbers these as the layer does.
using drossmere::BUILDTYPE;
using drossmere::COMMODITY_TYPE;
using drossmere::EQUIPPART;
using drossmere::ITEMTYPE;
using drossmere::PASSIVEBUFF_TYPE;

inline constexpr std::array kEquipParts{EQUIPPART::Weapon, EQUIPPART::Hat,
                                        EQUIPPART::Jacket, EQUIPPART::Trousers,
                                        EQUIPPART::Shoe,   EQUIPPART::Accessories};

// The player levels at which things open, and the other figures of the game's data.
extern const int& AUTO_PLANE_OPEN_LEVEL;
extern const int& DEPLOYMENT_LEVEL;
extern const int& EQUIP_INTENSIFY_OPEN_LEVEL;
extern const int& HEROPATH_OPEN_LEVEL;
extern const int& LUCKY_LOTTERY_LEVEL;
extern const int& OPENLEVEL_X2;
extern const int& PVP_OPEN_ATTACK_LEVEL;
extern const int& PVP_OPEN_FUNC_LEVEL;
extern const int& RECOMMEND_LEVEL;
extern const int& REWARD_LEVEL_LEVEL;
extern const int& REWARD_LOGIN_LEVEL;
extern const int& WANTED_OPEN_LEVEL;
extern const int& WORLD_CHAR_OPEN_LEVEL;     ///< For writing to the world's chat.
extern const int& OPEN_LEGION_CORPS_ASSIST;  ///< For asking the legion for troops.

extern const int& NO_DIE_CORPS;  ///< Below this player level battles cost no soldiers.
extern const int& PLAYER_MAX_LEVEL;
extern const int& LEGION_HELP_MONEY_NUM;  ///< The coins that one request to the legion counts.
/// The most free single draws of the coin lottery that can wait at a time.
extern const int& max_money_free_luck_draw;
extern const int& QUEUE_SIZE;                   ///< The build queues that a player starts with.
extern const int& maxQueue;                     ///< The most build queues that a player can own.
extern const std::string_view MONTH_CARD_NAME;  ///< In the product id of every month card.
extern const std::string_view RECHARGE_GIFT;    ///< In the product id of every gift pack.
/// Prizes with an id from the first to the last, both included, are corps types, not items.
extern const int& ZHUANLUN_CORPS_ID_MIN;
extern const int& ZHUANLUN_CORPS_ID_MAX;

}  // namespace Common

/// The items that rules name.
namespace ITEM_ID {

extern const int MONEY;  ///< Coins.
extern const int GOLD;
extern const int RARE;  ///< Diamonds.
extern const int CRYSTAL_ID;
extern const int CP_DRINK;             ///< Pays for stamina.
extern const int PVP_TOKEN;            ///< Pays for attacks on other players.
extern const int ITEM_STRENGTHEN;      ///< The stone that strengthens equipment.
extern const int LUCK_KRY;             ///< Opens the lucky wheel's secret chest with luck.
extern const int HERO_YINGJI;          ///< Strengthens heroes.
extern const int HERO_HUN;             ///< Raises a hero's star.
extern const int LEGION_GOODS;         ///< Donated to the legion.
extern const int LEGION_TOKEN;         ///< Honour tokens, won in the legion war.
extern const int FRESH_ID;             ///< Refreshes the legion shop's offer.
extern const int LEGION_CONTRIBUTION;  ///< Earned in the legion; buys in its shop.

}  // namespace ITEM_ID

}  // namespace drossmere
