#include "headless/services/Outbox.h"

#include <algorithm>
#include <utility>

#include "headless/Client.h"
#include "host/GameClient.h"

namespace drossmere {

namespace headless {

void Outbox::Request(std::string call, Action answer) {
  Host().journal.Add(Journal::Kind::Request, call);
  if (answer && connected) m_Items.push_back({std::move(answer), true, m_Generation, call, false});
}

void Outbox::Queue(Action work) {
  m_Items.push_back({std::move(work), false, m_Generation, {}, false});
}

void Outbox::DropAnswers() {
  ++m_Generation;
  std::erase_if(m_Items, [](const Item& item) { return item.isAnswer; });
}

bool Outbox::IsUnderWay(std::string_view request) const {
  return std::any_of(m_Items.begin(), m_Items.end(), [&](const Item& item) {
    return item.isAnswer && item.generation == m_Generation && item.call.starts_with(request) &&
           item.call.size() > request.size() && item.call[request.size()] == '(';
  });
}

std::vector<std::string> Outbox::HeldAnswers() const {
  std::vector<std::string> calls;
  for (const Item& item : m_Items) {
    if (IsHeld(item)) calls.push_back(item.call);
  }
  return calls;
}

Outbox::Item* Outbox::Held(std::size_t index) {
  std::size_t seen = 0;
  for (Item& item : m_Items) {
    if (IsHeld(item) && seen++ == index) return &item;
  }
  return nullptr;
}

bool Outbox::Release(std::size_t index) {
  Item* const held = Held(index);
  if (held) held->released = true;
  return held;
}

bool Outbox::Lose(std::size_t index) {
  const Item* const lost = Held(index);
  if (lost) m_Items.erase(m_Items.begin() + (lost - m_Items.data()));
  return lost;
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
