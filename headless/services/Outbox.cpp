#include "headless/services/Outbox.h"

#include <algorithm>
#include <utility>

#include "headless/Client.h"
#include "host/GameClient.h"

namespace drossmere {

namespace headless {

void Outbox::Request(std::string call, Action answer) {
  Host().journal.Add(Journal::Kind::Request, std::move(call));
  if (answer && connected) m_Items.push_back({std::move(answer), true, m_Generation});
}

void Outbox::Queue(Action work) { m_Items.push_back({std::move(work), false, m_Generation}); }

void Outbox::DropAnswers() {
  ++m_Generation;
  std::erase_if(m_Items, [](const Item& item) { return item.isAnswer; });
}

void Outbox::Deliver() {
  if (!IsBusy()) return;
  std::vector<Item> ready;
  for (Item& item : std::exchange(m_Items, {})) {
    if (IsReady(item)) {
      ready.push_back(std::move(item));
    } else {
      m_Items.push_back(std::move(item));
    }
  }
  for (const Item& item : ready) {
    if (!item.isAnswer || item.generation == m_Generation) item.run();
  }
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
