#pragma once

#include <string>
#include <vector>

#include "headless/engine/Clock.h"
#include "host/PromptManager.h"

namespace drossmere::headless {

/// The prompts on show: plain ones, which take no input, and questions, which take all of it.
class Prompts {
 public:
  struct OpenQuestion {
    std::string text;
    PromptAnswer answer;  ///< Of a confirmation.
    Action purchase;      ///< Of an offer: buys the shortfall.
    Action retry;         ///< Of an offer.
  };

  void Show(PromptType id, Texts values, PromptAnswer answer);
  /// Opens the one offer, dropping any earlier one with its retry.
  void Offer(PromptType id, Texts values, Action purchase);
  /// Gives the open offer its retry; without an offer the retry is dropped.
  void SetRetry(Action retry);

  /// The question on top; null when none is open.
  const OpenQuestion* Question() const {
    return m_Questions.empty() ? nullptr : &m_Questions.back();
  }
  /// Closes the question on top, then runs what it leads to.
  void Answer(PromptButton button);
  /// The player has touched the screen, which ends the plain prompts.
  void DismissPlain() { m_Plain.clear(); }
  void DismissAll();

 private:
  struct Plain {
    std::string text;
    Milliseconds until = 0;
  };

  std::vector<OpenQuestion> m_Questions;
  std::vector<Plain> m_Plain;
};

}  // namespace drossmere::headless
