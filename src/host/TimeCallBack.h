#pragma once

#include <cstdint>
#include <memory>

namespace drossmere {

/// A countdown of the host. Copies are the same countdown, so a widget bound to one follows every
/// later start of it. It is over until the host starts it.
class TimeCallBack {
 public:
  TimeCallBack();

  bool IsOver() const;
  /// Seconds left, 0 once it is over.
  double SurplusTime() const;
  /// Ends the countdown now.
  void Shutdown() const;

  /// For the host: runs from now for that long.
  void Start(double seconds) const;
  /// For the host: the length of the last start.
  double Duration() const;
  /// For the host: the moment on its clock, in milliseconds, from which the countdown is over.
  std::int64_t EndsAt() const;

 private:
  struct State;
  std::shared_ptr<State> m_State;
};

}  // namespace drossmere
