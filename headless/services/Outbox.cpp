/*
 * Queues answers to requests and the host's own work, and runs them when Deliver is called.
 * Answers can be held back, released singly, lost or dropped, while host work goes through
 * regardless. Deliver passes an answer's action to Record, and marks later answers to the same
 * call as repeats when Record reports a change.
 */
#include "headless/services/Outbox.h"

#include <algorithm>
#include <utility>

#include "headless/Client.h"
#include "headless/state/Ledger.h"
#include "host/GameClient.h"

namespace drossmere {

namespace headless {

void Outbox::Request(std::string call, Action answer, std::string kind) {
  // Journaled before the early return, so a request without an answer or a connection still leaves
  // its trace.
  Host().journal.Add(Journal::Kind::Request, call);
  if (!answer || !connected) return;
  m_Items.push_back(
      {std::move(answer), true, m_Generation, std::move(call), std::move(kind), false, false});
}

void Outbox::Queue(Action work) {
  m_Items.push_back({std::move(work), false, m_Generation, {}, {}, false, false});
}

void Outbox::DropAnswers() {
  // Erasing reaches the answers in m_Items; the new generation also stops those that a running
  // Deliver has already taken out.
  ++m_Generation;
  std::erase_if(m_Items, [](const Item& item) { return item.isAnswer; });
}

bool Outbox::IsUnderWay(std::string_view kind) const {
  return std::any_of(m_Items.begin(), m_Items.end(), [&](const Item& item) {
    return item.isAnswer && item.generation == m_Generation && !item.kind.empty() &&
           item.kind == kind;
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
    // Counts held items alone: if the second of three is not held, index 1 finds the third.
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
  // The list is emptied before anything runs, so what an answer queues waits for the next Deliver,
  // behind the held items put back here.
  for (Item& item : std::exchange(m_Items, {})) {
    if (IsReady(item)) {
      ready.push_back(std::move(item));
    } else {
      m_Items.push_back(std::move(item));
    }
  }
  for (std::size_t at = 0; at < ready.size(); ++at) {
    const Item& item = ready[at];
    if (!item.isAnswer) {
      item.run();
    } else if (item.generation == m_Generation && Record(item.call, item.repeat, item.run)) {
      // What was sent again while this was under way would change the holdings a second time.
      const auto again = [&item](Item& other) {
        if (other.isAnswer && other.call == item.call) other.repeat = true;
      };
      // Repeats may sit later in this batch or still be held in m_Items, so both are marked.
      std::for_each(ready.begin() + static_cast<std::ptrdiff_t>(at) + 1, ready.end(), again);
      std::for_each(m_Items.begin(), m_Items.end(), again);
    }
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
  // Later requests get no answer, but those already queued are still delivered.
  Host().outbox.connected = false;
}

}  // namespace drossmere
