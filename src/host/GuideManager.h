#pragma once

#include <memory>
#include <string>

#include "host/Object.h"

// The tutorial engine, as its overlay sees it. The engine decides what each touch means.

namespace drossmere {

/// What a step draws.
struct GuideStepRow {
  /// A value that is not named here is a drag too.
  enum class Kind { Dialog = 1, ForcedClick = 2, Drag = 3, Unchanged = 4 };

  /// Whether the target is a widget of a screen, and not an object of the scene.
  bool TargetsWidget() const { return InterfaceType == 0; }

  Kind Type = Kind::Dialog;
  std::string Text;
  int Arrow = kInvalidInt32;  ///< 1 up, 2 right, 3 down, 4 left.
  int InterfaceType = 0;
  Int4 Region = {};  ///< The click box: its centre's x and y, its width and its height.
};

/// The running step, which is told of the touches on the overlay.
class GuideStepInfo {
 public:
  virtual ~GuideStepInfo() = default;

  virtual void ClickWindow() = 0;
  /// The box of a forced click was clicked.
  virtual void ClockBox() = 0;
  virtual void PressBox(bool isPressed) = 0;
};

using GuideStepRef = std::shared_ptr<GuideStepInfo>;

namespace GuideManager {
/// Runs a tutorial guide that leads to a task's goal.
void InsertTaskGuide(int guideId);
}  // namespace GuideManager

namespace GuideDrag {

/// Draws a drag step on the overlay's `hint`, and follows the drag.
void Initialize(const GuideStepRef& step, Object hint, const GuideStepRow& row, Object target);

}  // namespace GuideDrag

namespace Util {

/// For as long as `cover` is visible, nothing in or below its window takes input but `box`.
void SetForce(Object box, Object pointer, Object cover);

}  // namespace Util

}  // namespace drossmere
