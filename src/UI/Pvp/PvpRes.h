#pragma once

#include "host/Component.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

/// A refinery's window on the PVP map: who owns it, who holds it, and the attack on the holder.
class PvpRes final : public Component {
 public:
  void SetInfo(const PvpFactoryInfo& info);

 private:
  void OnStart() override;
  void OnClickFighting();

  PvpFactoryInfo m_Info;
};

}  // namespace drossmere
