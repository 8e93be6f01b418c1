#pragma once

#include <string>
#include <vector>

#include "host/Object.h"

namespace drossmere::headless {

/// The answers and scene loads that the next frame begins with.
class Outbox {
 public:
  /// Journals a request and queues its answer, if it has one and the connection is open.
  void Request(std::string call, Action answer);
  /// Queues work of the host itself, which is never held back.
  void Queue(Action work);

  void Deliver();
  bool IsBusy() const;

  bool connected = true;
  /// Lets a test act while answers are under way.
  bool holdAnswers = false;

 private:
  struct Item {
    Action run;
    bool isAnswer = false;
  };

  bool IsReady(const Item& item) const { return !(item.isAnswer && holdAnswers); }

  std::vector<Item> m_Items;
};

}  // namespace drossmere::headless
