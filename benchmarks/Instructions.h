#pragma once

#include <cstdint>
#include <string>

namespace drossmere::bench {

/// Counts the instructions of a piece of work, in a program that callgrind runs with
/// `--instr-atstart=no --callgrind-out-file=DUMPS`. The count does not depend on what else the
/// machine is doing.
class Instructions {
 public:
  /// Throws `std::runtime_error` when the program does not run under callgrind.
  explicit Instructions(std::string dumps);

  template <class Work>
  std::int64_t Of(const Work& work) {
    Begin();
    work();
    return End() - m_Overhead;
  }

 private:
  static void Begin();
  /// What callgrind counted since `Begin`.
  std::int64_t End();

  std::string m_Dumps;
  int m_Dumped = 0;
  std::int64_t m_Overhead = 0;  ///< What counting nothing counts.
};

}  // namespace drossmere::bench
