#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/Object.h"

namespace drossmere::headless {

/// The answers and scene loads that the next frame begins with.
class Outbox {
 public:
  /// Journals a request and queues its answer, if it has one and the connection is open. `kind`
  /// is what a repeat of it is known by, often its call, or a kind that several calls share; an
  /// answer of no kind, as a refusal, leaves nothing under way.
  void Request(std::string call, Action answer, std::string kind = {});
  /// Queues work of the host itself, which is never held back.
  void Queue(Action work);

  void Deliver();
  bool IsBusy() const;
  /// Forgets the answers under way, as a restarted game no longer waits for them.
  void DropAnswers();

  /// Whether the answer to a request of this kind, such as the call "HeroUpgrade(7)", is still to
  /// come.
  bool IsUnderWay(std::string_view kind) const;
  /// The calls whose answers are held back, oldest first.
  std::vector<std::string> HeldAnswers() const;
  /// Lets the held answer at `index` through on the next frame, ahead of older ones. False when
  /// there is no such answer.
  bool Release(std::size_t index);
  /// Loses the held answer at `index`, as a network may: its request was sent, and nothing comes.
  bool Lose(std::size_t index);

  bool connected = true;
  /// Lets a test act while answers are under way.
  bool holdAnswers = false;

 private:
  struct Item {
    Action run;
    bool isAnswer = false;
    unsigned generation = 0;  ///< Answers of an earlier generation have been dropped.
    std::string call;         ///< Of an answer: the request that it answers.
    std::string kind;         ///< Of an answer: what a repeat of its request is known by.
    bool released = false;    ///< Of an answer: it goes through even while answers are held.
    /// Of an answer: its call was sent while the same was under way, and that one has changed the
    /// holdings since.
    bool repeat = false;
  };

  bool IsHeld(const Item& item) const { return item.isAnswer && holdAnswers && !item.released; }
  bool IsReady(const Item& item) const { return !IsHeld(item); }
  /// The held answer at `index`, or null.
  Item* Held(std::size_t index);

  std::vector<Item> m_Items;
  unsigned m_Generation = 0;
};

}  // namespace drossmere::headless
