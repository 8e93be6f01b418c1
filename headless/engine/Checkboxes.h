#pragma once

#include <vector>

#include "host/Object.h"

namespace drossmere::headless {

/// How checkboxes change and whom they tell.
class Checkboxes {
 public:
  /// Changes a box and its radio group, and notifies at once.
  static void Set(Object box, bool checked);
  /// What a tap does to a box.
  static void Toggle(Object box);
  /// Shows and hides the panels linked to every box of a layout that was just built.
  static void ApplyAllLinks(Object root);

  /// Boxes at or below `object` may be visible for the first time.
  void MayHaveAppeared(Object object);
  /// Lets every visible box at or below what appeared that has not notified yet do so, window by
  /// window in the order they appeared in, and in tree order within one.
  void NotifyNewlyShown();
  bool IsBusy() const { return !m_Appeared.empty(); }

 private:
  std::vector<Object> m_Appeared;
};

}  // namespace drossmere::headless
