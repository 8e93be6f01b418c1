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
  /// Forgets the answers under way, as a restarted game no longer waits for them.
  void DropAnswers();

  bool connected = true;
  /// Lets a test act while answers are under way.
  bool holdAnswers = false;

 private:
  struct Item {
    Action run;
    bool isAnswer = false;
    unsigned generation = 0;  ///< Answers of an earlier generation have been dropped.
  };

  bool IsReady(const Item& item) const { return !(item.isAnswer && holdAnswers); }

  std::vector<Item> m_Items;
  unsigned m_Generation = 0;
};

}  // namespace drossmere::headless
