#pragma once

/// The connection to the game server.
namespace drossmere::GameClient {

/// Closes the connection; no request is answered afterwards.
void Shutdown(bool reconnect);

}  // namespace drossmere::GameClient
