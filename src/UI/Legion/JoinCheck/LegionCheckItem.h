#pragma once

#include <cstdint>

#include "host/Component.h"
#include "host/stores/LegionRecruitment.h"

namespace drossmere {

/// An application to join the legion, to pass or turn down.
class LegionCheckItem final : public Component {
 public:
  void Init(const LegionApplicantInfo& applicant);

 private:
  void OnStart() override;
  void OnClickPass();
  void OnClickReject();

  std::int64_t m_PlayerId = 0;
};

}  // namespace drossmere
