/*
 * Zeroes callgrind's counters, runs the work, has callgrind dump them to a numbered file and reads
 * the total back; the constructor measures an empty piece of work first, whose cost `Of` then
 * subtracts.
 */
#include "benchmarks/Instructions.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <valgrind/callgrind.h>

namespace drossmere::bench {

Instructions::Instructions(std::string dumps) : m_Dumps(std::move(dumps)) {
  if (RUNNING_ON_VALGRIND == 0)
    throw std::runtime_error("instructions are counted under callgrind");
  CALLGRIND_START_INSTRUMENTATION;
  // `m_Overhead` is still 0 here, so this gives the full cost of an empty measurement.
  m_Overhead = Of([] {});
}

void Instructions::Begin() { CALLGRIND_ZERO_STATS; }

// Callgrind writes a dump before the request returns, as DUMPS.1, DUMPS.2, ...
std::int64_t Instructions::End() {
  CALLGRIND_DUMP_STATS;
  const std::string path = m_Dumps + "." + std::to_string(++m_Dumped);
  std::ifstream dump(path);
  constexpr std::string_view kTotals = "totals: ";
  for (std::string line; std::getline(dump, line);) {
    if (!line.starts_with(kTotals)) continue;
    std::remove(path.c_str());
    return std::stoll(line.substr(kTotals.size()));
  }
  throw std::runtime_error("callgrind wrote no totals to " + path);
}

}  // namespace drossmere::bench
