/*
 * Checks the words of a console command against its usage line, reads them as numbers or choices,
 * and looks up what the console can open or trigger. Each area adds its entries while
 * MakeCatalogue builds the table. A word that doesn't fit raises CommandError as it is read, so a
 * handler should read its arguments before it changes anything.
 */
#include "headless/server/Catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "headless/engine/Markup.h"
#include "host/Text.h"

namespace drossmere::headless {

namespace {

/// Far beyond any distance or wait that makes sense, and safe in every sum.
constexpr double kLargestReal = 1e6;

template <class N>
bool Parse(const std::string& word, N& number) {
  // from_chars stops at the first character that doesn't fit, so the end is compared too: "12x"
  // fails rather than giving 12.
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  return error == std::errc{} && stop == end;
}

}  // namespace

Arguments::Arguments(std::string_view usage, std::vector<std::string> words)
    : m_Words(std::move(words)) {
  const std::vector<std::string_view> names = Split(usage, ' ');
  // The first name is the command itself. "hp SIDE [AMOUNT]" has three names and one bracket, so
  // it takes one or two words.
  const auto most = std::ssize(names) - 1;
  const auto least = most - std::count(usage.begin(), usage.end(), '[');
  if (std::ssize(m_Words) < least || std::ssize(m_Words) > most) {
    throw CommandError(Join("usage: ", usage));
  }
}

int Arguments::Whole(std::size_t index) const {
  int number = 0;
  if (!Parse(Word(index), number)) throw CommandError(Word(index) + " is not a whole number");
  return number;
}

double Arguments::Real(std::size_t index) const {
  double number = 0;
  // The comparison is negated so that NaN, which from_chars accepts and which fails every
  // comparison, is refused as well.
  if (!Parse(Word(index), number) || !(std::abs(number) <= kLargestReal)) {
    throw CommandError(Join(Word(index), " is not a number within ±", kLargestReal));
  }
  return number;
}

std::size_t Arguments::Choice(std::size_t index,
                              std::initializer_list<std::string_view> choices) const {
  const auto found = std::find(choices.begin(), choices.end(), Word(index));
  if (found != choices.end()) return static_cast<std::size_t>(found - choices.begin());
  std::string listed;
  for (const std::string_view choice : choices) listed += Join(listed.empty() ? "" : ", ", choice);
  throw CommandError(Join(Word(index), " is none of ", listed));
}

void Catalogue::Sample(ScreenKey key, Action open) { m_Samples.emplace_back(key, std::move(open)); }

void Catalogue::Event(std::string_view usage, std::string_view help,
                      std::function<void(const Arguments&)> run) {
  m_Events.push_back({usage, help, std::move(run)});
}

void Catalogue::OpenSample(ScreenKey key) const {
  // The first entry for a key wins; a key without one falls through to openUI.
  for (const auto& [sampled, open] : m_Samples) {
    if (sampled == key) return open();
  }
  GameUI::openUI(key);
}

Catalogue MakeCatalogue() {
  Catalogue catalogue;
  for (const Area& area : Areas()) area.add(catalogue);
  return catalogue;
}

}  // namespace drossmere::headless
