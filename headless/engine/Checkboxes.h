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
  /// Lets every visible box that has not notified yet do so, in tree order.
  void NotifyNewlyShown();
  bool IsBusy() const { return !m_Roots.empty(); }

 private:
  std::vector<Object> m_Roots;
};

}  // namespace drossmere::headless
