#pragma once

#include "host/Component.h"
#include "host/stores/BuildStore.h"

namespace drossmere {

/// Lists the techs that the tech building offers at its level.
class Tech final : public Component {
 public:
  void Instantiate(const BuildingRef& buildInfo);

 private:
  void OnStart() override;
};

}  // namespace drossmere
