#include "headless/services/Outbox.h"

#include <algorithm>
#include <utility>

#include "headless/Client.h"
#include "host/GameClient.h"

namespace drossmere {

namespace headless {

void Outbox::Request(std::string call, Action answer) {
  Host().journal.Add(Journal::Kind::Request, std::move(call));
  if (answer && connected) m_Items.push_back({std::move(answer), true});
}

void Outbox::Queue(Action work) { m_Items.push_back({std::move(work), false}); }

void Outbox::Deliver() {
  if (!IsBusy()) return;
  std::vector<Action> ready;
  for (Item& item : std::exchange(m_Items, {})) {
    if (IsReady(item)) {
      ready.push_back(std::move(item.run));
    } else {
      m_Items.push_back(std::move(item));
    }
  }
  for (const Action& run : ready) run();
}

bool Outbox::IsBusy() const {
  return std::any_of(m_Items.begin(), m_Items.end(),
                     [this](const Item& item) { return IsReady(item); });
}

}  // namespace headless

void GameClient::Shutdown(bool reconnect) {
  using namespace headless;
  Host().journal.Add(Journal::Kind::Platform, Call("Shutdown", reconnect));
  Host().outbox.connected = false;
}

}  // namespace drossmere
