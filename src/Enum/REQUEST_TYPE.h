#pragma once

namespace drossmere {

/// The messages that keep the game's servers in touch.
enum class REQUEST_TYPE {
  CLIENT_REQUEST_GAMESERVER = 0,
  GAMESERVER_REGISTER = 1,
  GAMESERVER_FINISHED = 2,
  GAMESERVER_QUIT = 3,
  GAMESERVER_REQUEST_SHARESERVER = 4,
  SHARESERVER_REGISTER = 5,
  SHARESERVER_FINISHED = 6,
  SHARESERVER_QUIT = 7,
};

}  // namespace drossmere
