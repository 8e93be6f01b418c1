/*
 * Gathers entries in the order they arrive and hands them out by removing them, either one kind at
 * a time or all together. The logger functions write into the same list under three of its kinds.
 */
#include "headless/services/Journal.h"

#include <utility>

#include "headless/Client.h"
#include "host/logger.h"

namespace drossmere {

namespace headless {

void Journal::Add(Kind kind, std::string text, std::string shown) {
  m_Entries.push_back({kind, std::move(text), std::move(shown)});
}

std::vector<std::string> Journal::Take(Kind kind) {
  std::vector<std::string> texts;
  for (Entry& entry : m_Entries) {
    if (entry.kind == kind) texts.push_back(std::move(entry.text));
  }
  // Moving the texts out left the kinds intact, so this still finds them; other entries keep their
  // order.
  std::erase_if(m_Entries, [kind](const Entry& entry) { return entry.kind == kind; });
  return texts;
}

std::vector<Journal::Entry> Journal::TakeAll() { return std::exchange(m_Entries, {}); }

}  // namespace headless

using headless::Host;
using Kind = headless::Journal::Kind;

void logger::info(std::string_view message) {
  Host().journal.Add(Kind::Info, std::string(message));
}

void logger::warn(std::string_view message) {
  Host().journal.Add(Kind::Warning, std::string(message));
}

void logger::error(std::string_view message) {
  Host().journal.Add(Kind::Error, std::string(message));
}

}  // namespace drossmere
