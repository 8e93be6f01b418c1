#pragma once

#include <vector>

#include "host/Component.h"
#include "host/stores/ActivityAttribute.h"

namespace drossmere {

/// The ten prizes of ten turns of a wheel, which grow into place one after another.
class TimeResultTen final : public Component {
 public:
  void SetItem(const std::vector<PrizeRecord>& prizes);
  void DestroyCaidai();

 private:
  void OnStart() override;
  void OnShow() override;

  Object m_Caidai;
};

}  // namespace drossmere
