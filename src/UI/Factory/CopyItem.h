#pragma once

#include "host/Component.h"
#include "host/stores/BuildStore.h"

namespace drossmere {

/// A factory's card for one corps type. The card queues a unit and its minus takes one back; held
/// down, either repeats.
class CopyItem final : public Component {
 public:
  void Init(const BuildingRef& building, int corpsId);
  void UpdateCount();

 private:
  enum class Press { None = -1, Removing = 0, Adding = 1 };

  void OnStart() override;
  void Update() override;

  bool IsLocked() const;
  /// Whether a beginner may have another unit of this type. If not, says so.
  bool CheckBeginnerCap() const;

  void OnPress(bool pressed, Press type);
  void OnClickAdd();
  void OnCallBack();
  void OnClickSubtract();

  BuildingRef m_BuildInfo;
  int m_CorpsId = 0;
  int m_NeedLv = 0;
  Press m_Type = Press::None;
  double m_ResponseTime = 0;  ///< The next repeat comes after this moment.
  bool m_Exec = false;        ///< This press has repeated, so its click does not count.
};

}  // namespace drossmere
